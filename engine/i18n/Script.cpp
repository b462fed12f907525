/*
 * Sorts code points into scripts and line-breaking classes by fixed ranges, without any state.
 * ScriptOf asks IsCombiningMark before its own ranges, and IsCjkBreakable builds on ScriptOf, so
 * changing one range can shift the answers of the others.
 */
#include "engine/i18n/Script.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

bool In(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

// 0x0E33 is left out, so ScriptOf reports it as Thai rather than Inherited.
bool IsThaiMark(char32_t cp) { return cp == 0x0E31 || In(cp, 0x0E34, 0x0E3A) || In(cp, 0x0E47, 0x0E4E); }

}  // namespace

Script ScriptOf(char32_t cp) {
    // Must come first: 0x0E31 lies in the Thai block and 0x0483 in the Cyrillic one, yet both have
    // to come out as Inherited.
    if (IsCombiningMark(cp)) return Script::Inherited;
    if (In(cp, 0x0E00, 0x0E7F)) return Script::Thai;
    if (In(cp, 0x1100, 0x11FF) || In(cp, 0x3130, 0x318F) || In(cp, 0xA960, 0xA97F) || In(cp, 0xAC00, 0xD7FF))
        return Script::Hangul;
    // Kana (0x3040 to 0x30FF) counts as Han here, so it shares Han's shaping tag and its line
    // breaking.
    if (In(cp, 0x2E80, 0x2FDF) || In(cp, 0x3005, 0x3007) || In(cp, 0x3021, 0x3029) || In(cp, 0x3040, 0x30FF) ||
        In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) || In(cp, 0xF900, 0xFAFF) || In(cp, 0x20000, 0x3FFFF))
        return Script::Han;
    if (In(cp, 0x0400, 0x052F) || In(cp, 0x1C80, 0x1C8F) || In(cp, 0x2DE0, 0x2DFF) || In(cp, 0xA640, 0xA69F))
        return Script::Cyrillic;
    // The multiplication and division signs, 0x00D7 and 0x00F7, sit inside the accented Latin
    // range and are put back to Common.
    if (In(cp, 'A', 'Z') || In(cp, 'a', 'z') || In(cp, 0x00C0, 0x024F) || In(cp, 0x1E00, 0x1EFF) || cp == 0x00AA ||
        cp == 0x00BA)
        return cp == 0x00D7 || cp == 0x00F7 ? Script::Common : Script::Latin;
    return Script::Common;
}

const char* ScriptTag(Script script) {
    switch (script) {
        case Script::Thai:
            return "Thai";
        case Script::Hangul:
            return "Hang";
        case Script::Han:
            return "Hani";
        case Script::Cyrillic:
            return "Cyrl";
        default:
            return "Latn";
    }
}

bool IsCombiningMark(char32_t cp) {
    return In(cp, 0x0300, 0x036F) || In(cp, 0x1AB0, 0x1AFF) || In(cp, 0x1DC0, 0x1DFF) || In(cp, 0x20D0, 0x20FF) ||
           In(cp, 0xFE20, 0xFE2F) || IsThaiMark(cp) || In(cp, 0x0483, 0x0489) || In(cp, 0x302A, 0x302F) ||
           In(cp, 0x3099, 0x309A) || In(cp, 0xFE00, 0xFE0F);
}

// The no-break space 0x00A0 is not a line space, so trimming a line's end keeps it.
bool IsLineSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

bool IsInvisible(char32_t cp) {
    return cp <= 0x20 || In(cp, 0x7F, 0x9F) || cp == 0x00A0 || cp == 0x00AD || In(cp, 0x2000, 0x200F) ||
           In(cp, 0x2028, 0x202F) || In(cp, 0x2060, 0x206F) || cp == 0x3000 || cp == 0xFEFF || In(cp, 0xFE00, 0xFE0F);
}

// Hangul gives false: 0xAC00 is Script::Hangul and lies outside both extra ranges.
bool IsCjkBreakable(char32_t cp) {
    return ScriptOf(cp) == Script::Han || In(cp, 0x3000, 0x303F) || In(cp, 0xFF00, 0xFFEF);
}

// Small kana such as 0x3041 and the long-vowel mark 0x30FC are listed beside the punctuation,
// since Japanese typesetting keeps them off the start of a line.
bool IsNoBreakBefore(char32_t cp) {
    static constexpr char32_t kClosing[] = {
        U'!',   U')',   U',',   U'.',   U':',   U';',   U'?',   U']',   U'}',   0x00BB, 0x2019, 0x201D, 0x2026, 0x3001,
        0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B, 0x301E, 0x301F, 0x3041,
        0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x309D, 0x309E, 0x30A1, 0x30A3, 0x30A5,
        0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FC, 0x30FD, 0x30FE, 0xFF01, 0xFF09,
        0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF60, 0xFF61, 0xFF63, 0xFF64};
    return std::find(std::begin(kClosing), std::end(kClosing), cp) != std::end(kClosing);
}

bool IsNoBreakAfter(char32_t cp) {
    static constexpr char32_t kOpening[] = {U'(',   U'[',   U'{',   0x00AB, 0x2018, 0x201C, 0x3008,
                                            0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0x3016, 0x3018,
                                            0x301A, 0x301D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62};
    return std::find(std::begin(kOpening), std::end(kOpening), cp) != std::end(kOpening);
}

}  // namespace engine
