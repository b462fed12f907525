#pragma once

// A sound player: plays its own clip (restarting, optionally looping) and any number of
// overlapping one-shots. Whether it is playing is worked out from the device's audio clock and
// the clips' lengths, so it reads the same with a real device, the dummy driver or no device.
// The AudioDevice must outlive its sources.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSource {
  public:
    explicit AudioSource(AudioDevice& device);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClip* clip = nullptr;
    bool mute = false;
    bool loop = false;
    // 0 to 1.
    float volume = 1;

    // Plays clip from its start, cutting off an earlier Play (not the one-shots). With loop it
    // plays until Stop. Without a clip it does nothing.
    void Play();
    // Plays another sound over whatever is playing; volumeScale multiplies volume.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    // True while the clip or a one-shot is still within its length (muted sounds play on).
    bool IsPlaying() const;
    // Takes effect at once on what is playing.
    void SetMute(bool muted);
    // Drops finished sounds and applies changes made to mute and volume; call once a frame.
    void Update();

  private:
    struct Voice {
        const AudioClip* clip;
        int channel;           // -1 when nothing is heard (silent device, or all mixer channels busy)
        std::uint64_t stream;  // the device's turn for a streamed clip; 0 for none
        double start;
        bool looping;
        float volumeScale;
    };

    bool Active(const Voice& voice) const;
    Voice Start(const AudioClip* sound, bool looping, float volumeScale);
    void Halt(const Voice& voice) const;
    void ApplyVolume(const Voice& voice) const;
    int MixerVolume(const Voice& voice) const;

    AudioDevice& device_;
    std::optional<Voice> main_;
    std::vector<Voice> shots_;
};

}  // namespace engine
