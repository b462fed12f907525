#pragma once

// Which writing system a code point belongs to, as far as shaping and line breaking need to know.

namespace engine {

enum class Script { Common, Inherited, Latin, Cyrillic, Thai, Hangul, Han };

Script ScriptOf(char32_t cp);
// The ISO 15924 tag HarfBuzz wants for a run of this script; Common and Inherited runs shape as Latin.
const char* ScriptTag(Script script);

// Marks that draw on the character before them and must never be separated from it.
bool IsCombiningMark(char32_t cp);
bool IsLineSpace(char32_t cp);
// Space, control and format characters that need no glyph of their own.
bool IsInvisible(char32_t cp);
// CJK ideographs, kana and full-width forms, between which a line may break.
bool IsCjkBreakable(char32_t cp);
// Punctuation that must not start a line (closing brackets, full stops, commas).
bool IsNoBreakBefore(char32_t cp);
// Opening brackets and quotes that must not end a line.
bool IsNoBreakAfter(char32_t cp);

}  // namespace engine
