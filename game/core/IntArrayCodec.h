#pragma once

// The stored form of an int array: Base64 of a byte block holding the marker 1 followed by each
// element as a little-endian 32-bit integer.

#include <optional>
#include <string>
#include <vector>

namespace game {

class IntArrayCodec {
  public:
    enum class Error { None, BadLength, BadMarker, NotBase64 };

    static std::string Encode(const std::vector<int>& values);
    // The elements, or the reason the text is not an int array.
    static std::vector<int> Decode(const std::string& text, Error& error);

    static std::string Base64Encode(const std::vector<unsigned char>& bytes);
    static std::optional<std::vector<unsigned char>> Base64Decode(const std::string& text);
};

}  // namespace game
