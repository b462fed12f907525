/*
 * Forwards a component's calls to a single AudioSource, which Source() builds on first need with
 * the device of the engine's AudioSystem. The const queries never build it; without a source they
 * report no clip, not playing and not muted. A new volume reaches a sound already playing at the
 * next Update.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSource& AudioPlayer::Source() {
    if (!source_) source_ = std::make_unique<AudioSource>(AudioSystem::Of(engine()).device());
    return *source_;
}

void AudioPlayer::OnCreate() { Source(); }

void AudioPlayer::Update() { Source().Update(); }

void AudioPlayer::OnDestroy() {
    if (source_) source_->Stop();
}

bool AudioPlayer::SetClip(const std::string& name) {
    const AudioClip* c = AudioSystem::Of(engine()).device().Clip(name);
    // A failed lookup stores null over the earlier clip, so a later Play cuts off the current
    // sound and starts nothing.
    Source().clip = c;
    return c != nullptr;
}

const AudioClip* AudioPlayer::clip() const { return source_ ? source_->clip : nullptr; }

void AudioPlayer::Play() { Source().Play(); }

void AudioPlayer::PlayOneShot(const std::string& clipName, float volumeScale) {
    PlayOneShot(AudioSystem::Of(engine()).device().Clip(clipName), volumeScale);
}

void AudioPlayer::PlayOneShot(const AudioClip* c, float volumeScale) {
    if (c) Source().PlayOneShot(c, volumeScale);
}

void AudioPlayer::Stop() { Source().Stop(); }

bool AudioPlayer::IsPlaying() const { return source_ && source_->IsPlaying(); }

void AudioPlayer::SetMute(bool mute) { Source().SetMute(mute); }

bool AudioPlayer::mute() const { return source_ && source_->mute; }

void AudioPlayer::SetLoop(bool loop) { Source().loop = loop; }

void AudioPlayer::SetVolume(float volume) { Source().volume = volume; }

}  // namespace engine
