#pragma once

// Shared bits of the audio tests: devices in each mode and a look into the mixer's channels.

#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace audio_test {

inline std::unique_ptr<engine::AudioDevice> HeadlessDevice() {
    auto device = std::make_unique<engine::AudioDevice>(engine::AudioDeviceOptions{.headless = true});
    if (device->IsSilent()) ADD_FAILURE() << "the dummy audio driver did not open";
    return device;
}

// A windowed device whose driver does not exist, so opening fails as on a machine without sound.
inline std::unique_ptr<engine::AudioDevice> SilentDevice() {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    auto device = std::make_unique<engine::AudioDevice>(engine::AudioDeviceOptions{.headless = false});
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return device;
}

// How many mixer channels are playing this chunk right now.
inline int ChannelsPlaying(const Mix_Chunk* chunk) {
    int n = 0;
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
        if (Mix_Playing(i) && Mix_GetChunk(i) == chunk) ++n;
    return n;
}

// The volume of the first mixer channel playing this chunk, or -1 if none is.
inline int ChannelVolume(const Mix_Chunk* chunk) {
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
        if (Mix_Playing(i) && Mix_GetChunk(i) == chunk) return Mix_Volume(i, -1);
    return -1;
}

}  // namespace audio_test
