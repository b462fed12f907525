#pragma once

// Turns a string into pixels for the UI's Text. The localisation layer plugs in its own shaper
// (scripts, fonts per language, colour spans); TtfTextRasterizer is the plain fallback.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/TextStyle.h"

struct SDL_Surface;

namespace engine {

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    // A new surface owned by the caller, or nullptr for nothing to draw.
    virtual SDL_Surface* Rasterize(const std::string& utf8, const TextStyle& style) = 0;
    // The size Rasterize would give, or false where it gives nothing. Fitting a text to a box asks
    // this at several sizes; a rasteriser that can lay out without drawing answers it far cheaper.
    virtual bool Measure(const std::string& utf8, const TextStyle& style, int& width, int& height);
    // Whether the last Measure had to cut a word between its letters to keep to the wrap width: a
    // fit takes a smaller size over a broken word while there is one to take.
    virtual bool LastMeasureCutWord() const { return false; }
    // What, besides the string and the style, decides the pixels (the language a style without
    // one is drawn in), so pictures made before a change of it are not reused.
    virtual std::string Context(const TextStyle& style) const { return style.language; }
};

}  // namespace engine
