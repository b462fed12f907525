/*
 * Holds the process's one mixer output, a cache of clips by name and the single music stream. If
 * the output cannot be opened, the device still works but plays nothing, and clips are loaded for
 * their length alone. Streams are guarded by turn numbers, so a source that has lost the stream to
 * another cannot stop it or change its volume.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cassert>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {
// SDL_mixer has one output, so only one device may hold it at a time.
bool gDeviceOpen = false;

constexpr int kChunkSize = 1024;
constexpr int kHeadlessChunkSize = 256;
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenOnThisThreadAndRelease(const AudioDeviceOptions& options) {
    auto device = std::make_unique<AudioDevice>(options);
    // Frees what SDL keeps for the calling thread, so it comes after the last SDL call made here.
    SDL_TLSCleanup();
    return device;
}

AudioDevice::AudioDevice(const AudioDeviceOptions& options) : options_(options) {
    assert(!gDeviceOpen && "only one AudioDevice may be open at a time");
    if (gDeviceOpen) {
        Log::Error("audio: a second audio device was opened; it stays silent");
        return;
    }
    if (options_.silent) return;
    // SDL reads this variable when the audio subsystem starts, so it must be set before that.
    if (options_.headless) setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    initedSubsystem_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (options_.chunkSize <= 0) options_.chunkSize = options_.headless ? kHeadlessChunkSize : kChunkSize;
    if (Mix_OpenAudio(options_.frequency, MIX_DEFAULT_FORMAT, options_.channels, options_.chunkSize) != 0) {
        Log::Warning(std::string("audio: cannot open the mixer (") + Mix_GetError() + "); playing silently");
        // Undone here and the flag cleared, so the destructor does not shut the subsystem down a
        // second time.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initedSubsystem_ = false;
        return;
    }
    Mix_AllocateChannels(options_.mixChannels);
    open_ = true;
    gDeviceOpen = true;
}

AudioDevice::~AudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Chunks must be freed while the mixer is still open.
    clips_.clear();
    if (open_ && options_.leaveOpen) {
        // Nothing plays any more; the mixer's thread mixes silence until the process ends.
        Mix_Pause(-1);
        // gDeviceOpen stays true, as the mixer is still held; a device made later stays silent.
        return;
    }
    if (open_) {
        Mix_CloseAudio();
        gDeviceOpen = false;
    }
    if (initedSubsystem_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// A failed load is cached as null, so it is logged once and not tried again.
const AudioClip* AudioDevice::Clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    std::string error;
    auto clip = AudioClip::Load(name, open_, error);
    if (!clip) Log::Error("audio: " + error);
    return clips_.emplace(name, std::move(clip)).first->second.get();
}

std::uint64_t AudioDevice::StartStream(Mix_Music* stream, bool loop, int volume) {
    if (!open_ || !stream) return 0;
    // Set first, so a muted stream is never heard at all.
    Mix_VolumeMusic(volume);
    if (Mix_PlayMusic(stream, loop ? -1 : 0) != 0) return 0;
    // Each start takes a new number and ends the earlier holder's claim: after turns 1 and 2,
    // HaltStream(1) does nothing. 0 means nothing started.
    return ++streamTurn_;
}

bool AudioDevice::HoldsStream(std::uint64_t turn) const { return turn != 0 && turn == streamTurn_; }

void AudioDevice::HaltStream(std::uint64_t turn) {
    if (HoldsStream(turn) && Mix_PlayingMusic()) Mix_HaltMusic();
}

void AudioDevice::SetStreamVolume(std::uint64_t turn, int volume) {
    if (HoldsStream(turn)) Mix_VolumeMusic(volume);
}

void AudioDevice::Advance(double dt) {
    // Zero and negative steps are ignored, so the clock never runs backwards.
    if (dt > 0) now_ += dt;
}

}  // namespace engine
