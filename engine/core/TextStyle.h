#pragma once

// How a string is turned into pixels: size, colour, alignment, wrapping and line spacing. Shared by
// the UI's Text and the text renderer behind it.

#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    int wrapWidth = 0;         // pixels; 0 breaks lines only at newlines
    float lineSpacing = 1.0f;  // times the fonts' natural line distance
    std::string language;      // a language code; empty means the current language
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
