#pragma once

// The rich-text markup of UI strings: `<color=#RRGGBB>…</color>` colours the enclosed text. Spans do
// not nest; a tag that is malformed or never closed is shown as written.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct StyledText {
    std::u32string text;
    std::vector<Color> colors;  // one per code point of `text`
};

StyledText ParseRichText(std::string_view markup, Color base);

}  // namespace engine
