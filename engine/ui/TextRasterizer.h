#pragma once

// Turns a string into pixels for the UI's Text. The localisation layer plugs in its own shaper
// (scripts, fonts per language, colour spans); TtfTextRasterizer is the plain fallback.

#include <string>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;
    Color color;
    TextAlign align = TextAlign::Left;
    int wrapWidth = 0;  // pixels; 0 breaks lines only at newlines
    float lineSpacing = 1;
    bool operator==(const TextStyle&) const = default;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // A new surface owned by the caller, or nullptr for nothing to draw.
    virtual SDL_Surface* Rasterize(const std::string& utf8, const TextStyle& style) = 0;
};

}  // namespace engine
