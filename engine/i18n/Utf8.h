#pragma once

// UTF-8 to code points and back; the text layer works on code points so that line breaking and font
// choice never cut a character in half.

#include <string>
#include <string_view>

namespace engine {

// Malformed bytes decode to U+FFFD rather than being dropped, so a bad string still shows where it broke.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
