/*
 * Holds one track and works out its position from the device clock, not from the mixer. Load
 * measures the file before the mixer opens it, so a silent device has a track too, with music_
 * left null. Play keeps the turn it is given, and Stop and volume changes hand it back to the
 * device.
 */
#include "engine/audio/MusicPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFiles.h"
#include "engine/core/Log.h"

namespace engine {

MusicPlayer::MusicPlayer(AudioDevice& device) : device_(device) {}

MusicPlayer::~MusicPlayer() {
    Stop();
    if (music_) Mix_FreeMusic(music_);
}

bool MusicPlayer::Load(const std::string& name) {
    // Halted before the free below, while the stream still exists.
    Stop();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    name_.clear();
    length_ = 0;

    auto file = audio_files::Resolve(name);
    if (file.empty()) {
        Log::Error("audio: music '" + name + "' not found in " + audio_files::Folder().string() +
                   " (tried .ogg, .wav)");
        return false;
    }
    auto length = audio_files::ProbeLength(file);
    if (!length) {
        Log::Error("audio: music '" + name + "': cannot read the length of " + file.string());
        return false;
    }
    if (!device_.IsSilent()) {
        music_ = Mix_LoadMUS(file.c_str());
        if (!music_) {
            Log::Error("audio: music '" + name + "': cannot open " + file.string() + ": " + Mix_GetError());
            return false;
        }
    }
    // Set only once everything has succeeded: HasTrack tests the name, so a failed load leaves
    // Play with nothing to do.
    name_ = name;
    length_ = *length;
    return true;
}

void MusicPlayer::Play() {
    if (!HasTrack()) return;
    start_ = device_.Now();
    playing_ = true;
    // Without a mixer stream the turn stays 0, yet the track counts as playing and its position
    // advances.
    if (music_) turn_ = device_.StartStream(music_, true, MixerVolume());
}

void MusicPlayer::Stop() {
    if (playing_) device_.HaltStream(turn_);
    playing_ = false;
    turn_ = 0;
}

double MusicPlayer::Position() const {
    if (!playing_ || length_ <= 0) return 0;
    // 95 seconds after the start, a 30 second track is 5 seconds into its fourth pass.
    return std::fmod(device_.Now() - start_, length_);
}

void MusicPlayer::SetMute(bool muted) {
    muted_ = muted;
    if (playing_) ApplyVolume();
}

void MusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (playing_) ApplyVolume();
}

int MusicPlayer::MixerVolume() const { return muted_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)); }

void MusicPlayer::ApplyVolume() const { device_.SetStreamVolume(turn_, MixerVolume()); }

}  // namespace engine
