/*
 * Each Play or PlayOneShot becomes a Voice that records its start time and the mixer channel or
 * stream turn it got. Active compares that record with the device clock, and Stop, Update and the
 * volume calls consult it before touching the mixer, since a finished voice's channel may by then
 * carry another sound.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource(AudioDevice& device) : device_(device) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
    if (main_) Halt(*main_);
    main_.reset();
    if (!clip) return;
    main_ = Start(clip, loop, 1);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot) return;
    // Pruned here as well, so the list stays short even between calls to Update.
    std::erase_if(shots_, [this](const Voice& v) { return !Active(v); });
    shots_.push_back(Start(oneShot, false, volumeScale));
}

void AudioSource::Stop() {
    if (main_) Halt(*main_);
    main_.reset();
    for (const auto& v : shots_) Halt(v);
    shots_.clear();
}

bool AudioSource::IsPlaying() const {
    if (main_ && Active(*main_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [this](const Voice& v) { return Active(v); });
}

void AudioSource::SetMute(bool muted) {
    mute = muted;
    if (main_ && Active(*main_)) ApplyVolume(*main_);
    for (const auto& v : shots_)
        if (Active(v)) ApplyVolume(v);
}

void AudioSource::Update() {
    if (main_ && !Active(*main_)) main_.reset();
    std::erase_if(shots_, [this](const Voice& v) { return !Active(v); });
    // The volume and mute fields are public and may have been written directly, so the level is
    // sent again for what still plays.
    SetMute(mute);
}

bool AudioSource::Active(const Voice& voice) const {
    // A 2.5 second clip started at 10 is active until the clock reaches 12.5; a looping one ends
    // only by being halted.
    return voice.looping || device_.Now() < voice.start + voice.clip->Length();
}

AudioSource::Voice AudioSource::Start(const AudioClip* sound, bool looping, float volumeScale) {
    Voice voice{sound, -1, 0, device_.Now(), looping, volumeScale};
    if (sound->Stream()) {
        voice.stream = device_.StartStream(sound->Stream(), looping, MixerVolume(voice));
    } else if (sound->Chunk()) {
        // Volume is set before the sound starts, so a muted sound is never heard at all.
        int channel = Mix_GroupAvailable(-1);
        if (channel >= 0) {
            // Set first, because ApplyVolume skips a voice whose channel is negative.
            voice.channel = channel;
            ApplyVolume(voice);
            // Mix_PlayChannel gives -1 on failure; the voice is then unheard but still timed.
            voice.channel = Mix_PlayChannel(channel, sound->Chunk(), looping ? -1 : 0);
        }
    }
    return voice;
}

void AudioSource::Halt(const Voice& voice) const {
    if (voice.stream) {
        if (Active(voice)) device_.HaltStream(voice.stream);
        return;
    }
    // The mixer may have moved on to another sound on this channel; only stop our own.
    if (voice.channel >= 0 && Active(voice) && Mix_Playing(voice.channel) &&
        Mix_GetChunk(voice.channel) == voice.clip->Chunk())
        Mix_HaltChannel(voice.channel);
}

int AudioSource::MixerVolume(const Voice& voice) const {
    // The product is clamped, not the factors: volume 0.5 with scale 3 gives full level, with
    // scale 0.5 a quarter, 32 of 128.
    float level = mute ? 0.f : std::clamp(volume * voice.volumeScale, 0.f, 1.f);
    return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

void AudioSource::ApplyVolume(const Voice& voice) const {
    if (voice.stream) device_.SetStreamVolume(voice.stream, MixerVolume(voice));
    if (voice.channel < 0) return;
    Mix_Volume(voice.channel, MixerVolume(voice));
}

}  // namespace engine
