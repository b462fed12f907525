#pragma once

// Background music: one track streamed by the mixer, looping until stopped, with mute and
// volume. Like AudioSource its playing state and position follow the device's audio clock. The
// mixer streams one track at a time, so starting one player's track stops another's.

#include <cstdint>
#include <string>

#include "engine/audio/AudioDevice.h"

typedef struct _Mix_Music Mix_Music;

namespace engine {

class MusicPlayer {
  public:
    explicit MusicPlayer(AudioDevice& device);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Loads assets/audio/<name>, replacing (and stopping) the current track. False, with the
    // reason logged, when the file is missing or unreadable; the player then has no track.
    bool Load(const std::string& name);
    bool HasTrack() const { return !name_.empty(); }
    const std::string& Name() const { return name_; }
    double Length() const { return length_; }

    // Starts the track from its beginning and loops it until Stop.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the current pass of the loop; 0 when stopped.
    double Position() const;

    // Muted music keeps playing, unheard, so unmuting resumes in time.
    void SetMute(bool muted);
    bool IsMuted() const { return muted_; }
    // 0 to 1.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

  private:
    void ApplyVolume() const;
    int MixerVolume() const;

    AudioDevice& device_;
    Mix_Music* music_ = nullptr;
    std::string name_;
    double length_ = 0;
    bool playing_ = false;
    bool muted_ = false;
    float volume_ = 1;
    double start_ = 0;
    std::uint64_t turn_ = 0;
};

}  // namespace engine
