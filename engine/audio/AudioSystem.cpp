/*
 * Owns the device and the music player that refers to it, and moves the audio clock on once per
 * Animate call.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(const AudioDeviceOptions& options)
    : device_(std::make_unique<AudioDevice>(options)), music_(std::make_unique<MusicPlayer>(*device_)) {}

// A null device is replaced by one with default options. music_ is built from *device_, so device_
// must stay declared first.
AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<AudioDevice>()),
      music_(std::make_unique<MusicPlayer>(*device_)) {}

AudioSystem& AudioSystem::Of(Engine& engine) {
    if (auto* s = engine.GetSystem<AudioSystem>()) return *s;
    return *engine.AddSystem<AudioSystem>();
}

void AudioSystem::Animate(Engine& engine, float) {
    // Sound is heard in real time whatever the game's time scale.
    device_->Advance(engine.time().unscaledDeltaTime);
}

}  // namespace engine
