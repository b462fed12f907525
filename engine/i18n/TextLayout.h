#pragma once

// What the text renderer decided about a string: its lines, and on each line the pieces of one font,
// script and colour with their place. Kept with the rendered image so callers and tests can see where
// lines were broken.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TextStyle.h"
#include "engine/i18n/Script.h"

namespace engine {

struct TextPiece {
    size_t begin = 0, end = 0;  // code point range in TextLayout::text
    int font = 0;               // index into the font chain
    Script script = Script::Common;
    Color color;
    int x = 0, width = 0;  // pixels from the line's left edge
};

struct TextLine {
    size_t begin = 0, end = 0;  // code points, trailing spaces included
    int x = 0, y = 0;           // top-left of the line in the image
    int width = 0;              // without trailing spaces
    std::vector<TextPiece> pieces;
};

struct TextLayout {
    std::u32string text;  // the string with its markup removed
    std::vector<Color> colors;
    std::vector<TextLine> lines;
    int width = 0, height = 0;
    int ascent = 0, descent = 0, lineAdvance = 0;
    // A word wider than the wrap width had to be cut between its letters.
    bool cutWord = false;
};

}  // namespace engine
