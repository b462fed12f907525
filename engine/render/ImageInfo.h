#pragma once

// The native pixel size of an image file (an SVG's own width and height), read once and kept.

#include <string>

#include "engine/core/Math.h"

namespace engine {

class ImageInfo {
  public:
    // (0, 0) when the file is missing or unreadable.
    static Vec2 NativeSize(const std::string& path);
    static bool IsSvg(const std::string& path);
};

}  // namespace engine
