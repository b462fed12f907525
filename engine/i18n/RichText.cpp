/*
 * Turns colour markup into decoded code points with one colour each. ParseRichText searches for
 * opening tags, ReadOpenTag checks and decodes them, and Append adds text and colours in step, so
 * the two arrays of the result keep equal length.
 */
#include "engine/i18n/RichText.h"

#include "engine/i18n/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads "<color=#RRGGBB>" at `at`; on success returns the tag's length.
size_t ReadOpenTag(std::string_view s, size_t at, Color base, Color& out) {
    if (s.compare(at, kOpen.size(), kOpen) != 0) return 0;
    size_t p = at + kOpen.size();
    // Seven characters must follow: six hex digits and '>'.
    if (p + 7 > s.size() || s[p + 6] != '>') return 0;
    float channel[3];
    for (int c = 0; c < 3; ++c) {
        int hi = HexDigit(s[p + 2 * c]), lo = HexDigit(s[p + 2 * c + 1]);
        if (hi < 0 || lo < 0) return 0;
        // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.50.
        channel[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // The tag carries no alpha, so the span takes the base colour's.
    out = {channel[0], channel[1], channel[2], base.a};
    return kOpen.size() + 7;
}

void Append(StyledText& out, std::string_view utf8, Color color) {
    std::u32string cps = DecodeUtf8(utf8);
    out.text += cps;
    out.colors.insert(out.colors.end(), cps.size(), color);
}

}  // namespace

StyledText ParseRichText(std::string_view markup, Color base) {
    StyledText out;
    size_t literalFrom = 0, at = 0;
    while ((at = markup.find(kOpen, at)) != std::string_view::npos) {
        Color spanColor;
        size_t tagLength = ReadOpenTag(markup, at, base, spanColor);
        size_t close = tagLength ? markup.find(kClose, at + tagLength) : std::string_view::npos;
        if (close == std::string_view::npos) {
            // literalFrom stays put, so the rejected tag comes out later as plain text.
            ++at;
            continue;
        }
        Append(out, markup.substr(literalFrom, at - literalFrom), base);
        // The span's inside is not parsed again, so an inner opening tag appears literally.
        Append(out, markup.substr(at + tagLength, close - at - tagLength), spanColor);
        at = literalFrom = close + kClose.size();
    }
    Append(out, markup.substr(literalFrom), base);
    return out;
}

}  // namespace engine
