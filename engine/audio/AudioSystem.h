#pragma once

// Joins the audio device to the frame: its clock advances with real time each frame, so what is
// playing follows the clips' lengths the same way with a sound card or the dummy driver.

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(const AudioDeviceOptions& options = AudioDeviceOptions());
    // With a device opened ahead (opening one can take a tenth of a second while the drivers are
    // tried, so a caller may open it beside other start-up work).
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    // The engine's audio system, made with the default options on first use.
    static AudioSystem& Of(Engine& engine);

    AudioDevice& device() { return *device_; }
    MusicPlayer& music() { return *music_; }
    void Animate(Engine& engine, float dt) override;

  private:
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<MusicPlayer> music_;
};

}  // namespace engine
