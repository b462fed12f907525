#pragma once

// The native pixel size of an image file (an SVG's own width and height), read once and kept.

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class ImageInfo {
  public:
    // (0, 0) when the file is missing or its size cannot be read.
    static Vec2 NativeSize(const std::string& path);
    static bool IsSvg(const std::string& path);
    // The size an SVG's text gives in plain pixels on its one <svg> element, rounded up as the
    // rasteriser rounds it; false for anything else (other units, percentages, a size left to the
    // view box or the drawing, nested <svg> elements), which only a full load can tell.
    static bool DeclaredSvgSize(std::string_view text, Vec2& size);
};

}  // namespace engine
