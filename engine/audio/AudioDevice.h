#pragma once

// The sound device: opens SDL audio and the mixer once, owns the clip cache and keeps the audio
// clock that sources and music measure their playing time against. When no device can be opened
// it stays silent: clips still load with their names and lengths and timing works the same.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioDeviceOptions {
    // Use SDL's dummy driver: nothing is heard, but the mixer decodes and plays in real time.
    bool headless = false;
    // Open no device at all, as if there were none: nothing is decoded or mixed, clips read their
    // lengths from the file headers and timing works the same. For runs nobody hears that have no
    // use for the mixer; it spares decoding every clip and the mixer's thread.
    bool silent = false;
    int frequency = 44100;
    int channels = 2;
    // Sample frames per mixing buffer; 0 picks one for the kind of device. SDL waits two buffers for
    // the sound to drain when it closes, so a headless device, which nobody hears, mixes in short
    // ones and closes quickly.
    int chunkSize = 0;
    // Mixer channels, the number of effects that can sound at once.
    int mixChannels = 32;
    // For a process that ends with this device: when it goes, its sound stops at once but the mixer
    // is left open for the system to release (closing waits for two buffers to drain).
    bool leaveOpen = false;
};

class AudioDevice {
  public:
    explicit AudioDevice(const AudioDeviceOptions& options = AudioDeviceOptions());
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opened on a thread of its own and handed over: SDL keeps per-thread state (its error text)
    // for a thread it did not start until told, so the opening thread lets it go before it ends.
    static std::unique_ptr<AudioDevice> OpenOnThisThreadAndRelease(const AudioDeviceOptions& options);

    // True when no mixer is open; everything but the sound itself still works.
    bool IsSilent() const { return !open_; }
    bool IsHeadless() const { return options_.headless; }

    // The clip of that name, loaded on first use and kept until the device closes. Null when it
    // cannot be loaded; the reason is logged once per name.
    const AudioClip* Clip(const std::string& name);

    // The mixer plays one stream at a time, so starting one takes it from whoever had it. Start
    // returns the turn naming this start (0 when nothing plays, as on a silent device); the others
    // act only while that turn still holds the stream.
    std::uint64_t StartStream(Mix_Music* stream, bool loop, int volume);
    bool HoldsStream(std::uint64_t turn) const;
    void HaltStream(std::uint64_t turn);
    // Volumes run from 0 to MIX_MAX_VOLUME.
    void SetStreamVolume(std::uint64_t turn, int volume);

    // The audio clock in seconds. The frame loop advances it; tests drive it directly.
    void Advance(double dt);
    double Now() const { return now_; }

  private:
    AudioDeviceOptions options_;
    bool open_ = false;
    bool initedSubsystem_ = false;
    double now_ = 0;
    std::uint64_t streamTurn_ = 0;
    // A null entry remembers a name that failed, so the error is logged once.
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
};

}  // namespace engine
