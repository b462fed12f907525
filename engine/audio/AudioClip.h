#pragma once

// A sound loaded by name: its decoded samples (when a mixer is open) and its length. A long sound
// (music) is not decoded at all: the mixer streams it from the file as it plays, which keeps the
// start-up short and the samples out of memory. Clips are owned by the AudioDevice's cache;
// sources point at them.

#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioClip {
  public:
    // Sounds longer than this are streamed rather than decoded.
    static constexpr double kStreamSeconds = 4.0;

    // Loads assets/audio/<name>. With decode the file is decoded into the open mixer's format and
    // the length is computed from the decoded samples (a long one is opened for streaming and keeps
    // the length its headers give); without it only the headers are read.
    // Returns null and fills error when the file is missing or cannot be read.
    static std::unique_ptr<AudioClip> Load(const std::string& name, bool decode, std::string& error);

    AudioClip(std::string name, double length, Mix_Chunk* chunk, Mix_Music* stream = nullptr);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // Seconds.
    double Length() const { return length_; }
    // Null when the device is silent or the clip is streamed.
    Mix_Chunk* Chunk() const { return chunk_; }
    // The mixer's stream of a long clip; null when the device is silent or the clip is decoded.
    Mix_Music* Stream() const { return stream_; }

  private:
    std::string name_;
    double length_;
    Mix_Chunk* chunk_;
    Mix_Music* stream_;
};

}  // namespace engine
