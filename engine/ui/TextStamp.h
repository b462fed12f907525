#pragma once

// Draws a string straight onto a renderer in pixel coordinates, for tools that compose pictures
// (sheets, overlays) without a canvas. Uses the fallback rasterizer: one colour per string.

#include <string>

#include "engine/core/TextStyle.h"
#include "engine/ui/TtfTextRasterizer.h"

namespace engine {

class Renderer;

class TextStamp {
  public:
    // Top edge at y; with TextAlign::Center the text is centred in [x, x + width], otherwise it
    // starts at x. A style without a wrap width is wrapped to `width`. Returns the drawn height.
    float Draw(Renderer& renderer, const std::string& text, TextStyle style, float x, float y, float width);

  private:
    TtfTextRasterizer rasterizer_;
};

}  // namespace engine
