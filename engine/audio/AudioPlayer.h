#pragma once

// An audio source on a game object: a clip by name, mute, loop, volume, play and play once.

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace engine {

class AudioPlayer : public Component {
  public:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    // The clip by its file name without extension ("addItem"); false when there is no such clip.
    bool SetClip(const std::string& name);
    const AudioClip* clip() const;
    void Play();
    void PlayOneShot(const std::string& clipName, float volumeScale = 1);
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;
    void SetMute(bool mute);
    bool mute() const;
    void SetLoop(bool loop);
    void SetVolume(float volume);

  private:
    AudioSource& Source();
    std::unique_ptr<AudioSource> source_;
};

}  // namespace engine
