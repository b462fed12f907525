#pragma once

// A sound effect loaded by name: its decoded samples (when a mixer is open) and its length.
// Clips are owned by the AudioDevice's cache; sources point at them.

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
  public:
    // Loads assets/audio/<name>. With decode the file is decoded into the open mixer's format and
    // the length is computed from the decoded samples; without it only the headers are read.
    // Returns null and fills error when the file is missing or cannot be read.
    static std::unique_ptr<AudioClip> Load(const std::string& name, bool decode, std::string& error);

    AudioClip(std::string name, double length, Mix_Chunk* chunk);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // Seconds.
    double Length() const { return length_; }
    // Null when the device is silent.
    Mix_Chunk* Chunk() const { return chunk_; }

  private:
    std::string name_;
    double length_;
    Mix_Chunk* chunk_;
};

}  // namespace engine
