/*
 * Builds a clip in one of three forms: length only, an opened stream, or decoded samples. Load
 * picks the form from the decode flag and the length read from the file, and the clip then owns
 * and frees the mixer object it was given.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "engine/audio/AudioFiles.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& name, bool decode, std::string& error) {
    auto file = audio_files::Resolve(name);
    if (file.empty()) {
        error = "audio clip '" + name + "' not found in " + audio_files::Folder().string() + " (tried .ogg, .wav)";
        return nullptr;
    }
    auto length = audio_files::ProbeLength(file);
    if (!decode) {
        // Without decoding the length is all the clip has, so an unknown one is an error. When
        // decoding, it only means the file is decoded whole.
        if (!length) {
            error = "audio clip '" + name + "': cannot read the length of " + file.string();
            return nullptr;
        }
        return std::make_unique<AudioClip>(name, *length, nullptr);
    }
    if (length && *length > kStreamSeconds) {
        // Opening reads the headers only; the samples are decoded by the mixer's thread as it plays.
        Mix_Music* stream = Mix_LoadMUS(file.c_str());
        if (!stream) {
            error = "audio clip '" + name + "': cannot open " + file.string() + ": " + Mix_GetError();
            return nullptr;
        }
        return std::make_unique<AudioClip>(name, *length, nullptr, stream);
    }
    // We close the stream ourselves: SDL_mixer 2.6 leaks it when it does not know the format.
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    // The 0 tells the mixer not to close the stream, which is closed just below.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!chunk) {
        error = "audio clip '" + name + "': cannot decode " + file.string() + ": " + Mix_GetError();
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Bytes per second, despite the name: 44100 Hz, 2 channels and 16 bits give 176400, so 88200
    // bytes last 0.5 seconds.
    double frame = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return std::make_unique<AudioClip>(name, frame > 0 ? chunk->alen / frame : 0.0, chunk);
}

AudioClip::AudioClip(std::string name, double length, Mix_Chunk* chunk, Mix_Music* stream)
    : name_(std::move(name)), length_(length), chunk_(chunk), stream_(stream) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (stream_) Mix_FreeMusic(stream_);
}

}  // namespace engine
