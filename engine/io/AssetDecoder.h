#pragma once

// Decodes asset files whole, as play would, to tell a broken one from a good one before play: a
// picture (SVG, PNG) through the image loader, a sound (Ogg Vorbis, WAV) through the mixer, opened
// on SDL's silent driver for the while when no sound device is open.

#include <filesystem>
#include <string>

namespace engine {

class AssetDecoder {
  public:
    // What is wrong with the file, or "".
    static std::string ImageProblem(const std::filesystem::path& file);
    static std::string SoundProblem(const std::filesystem::path& file);
};

}  // namespace engine
