/*
 * Turns marked-up text into an image in two stages that share one TextLayout: LayoutWith strips
 * the markup, breaks each paragraph into lines and measures their pieces, and Draw paints those
 * pieces where the layout put them. Render runs both stages on a cache miss, while Layout stops
 * after the first and caches nothing. Both work on open fonts that FontAt hands out from a shared
 * map, so the map may be emptied only before a layout starts, never between measuring and drawing.
 * Font chains are built once per language code and kept.
 */
#include "engine/i18n/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/RichText.h"
#include "engine/i18n/Utf8.h"

namespace engine {
namespace {

// Used when there is no localization or it names no fallback fonts.
const std::vector<std::string> kDefaultFallback = {"Noto Sans", "DejaVu Sans", "Noto Sans Thai", "Noto Sans CJK SC",
                                                   "Noto Sans CJK KR"};

// Clamping comes first so the cast cannot wrap; 0.5 gives 127.5, which rounds to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The surface is freed with its last holder. A null surface gives a pointer that tests false, and
// freeing it does nothing.
std::shared_ptr<SDL_Surface> OwnSurface(SDL_Surface* s) { return std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface); }

// Straight-alpha "over": the glyph image goes on top of what earlier pieces drew.
void Composite(SDL_Surface* dst, SDL_Surface* src, int dx, int dy, float alpha) {
    // Both surfaces must be RGBA32, four bytes a pixel with alpha last. Rows and columns that fall
    // outside dst are skipped, so a glyph image may overhang the edge.
    for (int y = 0; y < src->h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        const Uint8* s = static_cast<const Uint8*>(src->pixels) + y * src->pitch;
        Uint8* d = static_cast<Uint8*>(dst->pixels) + ty * dst->pitch;
        for (int x = 0; x < src->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst->w) continue;
            const Uint8* sp = s + 4 * x;
            Uint8* dp = d + 4 * tx;
            float sa = sp[3] / 255.0f * alpha;
            // Leaves the pixel alone and also keeps oa above zero for the division below.
            if (sa <= 0) continue;
            float da = dp[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            // Dividing by oa turns the weighted sum back into straight alpha. White at 0.5 over
            // black at 0.5 gives oa 0.75 and a colour of 0.5 / 0.75, about 170.
            for (int c = 0; c < 3; ++c) dp[c] = ToByte((sp[c] / 255.0f * sa + dp[c] / 255.0f * da * (1 - sa)) / oa);
            dp[3] = ToByte(oa);
        }
    }
}

// Returns the end of the range without its trailing spaces: "ab  " from 0 to 4 gives 2. A range of
// spaces only shrinks to begin, so it measures as empty.
size_t TrimEnd(const std::u32string& text, size_t begin, size_t end) {
    while (end > begin && IsLineSpace(text[end - 1])) --end;
    return end;
}

}  // namespace

TextRenderer::TextRenderer(const Localization* localization) : localization(localization) {}

// Fonts must be closed while SDL_ttf is still running, and TTF_Quit is called only to match a
// TTF_Init that succeeded.
TextRenderer::~TextRenderer() {
    cache.Clear();
    CloseFonts();
    if (ttfReady) TTF_Quit();
}

// Every pointer FontAt returned is dead after this. Null entries, which stand for fonts that
// failed to open, are forgotten too, so those are tried again.
void TextRenderer::CloseFonts() {
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    fonts.clear();
}

std::string TextRenderer::ResolveCode(const TextStyle& style) const {
    if (!style.language.empty()) return style.language;
    return localization ? localization->CurrentCode() : std::string();
}

// The returned reference outlives later calls, because a std::map does not move its entries when
// others are added.
const FontChain& TextRenderer::ChainFor(const std::string& code) {
    if (auto it = chains.find(code); it != chains.end()) return it->second;
    const Language* lang = localization ? localization->FindByCode(code) : nullptr;
    const auto& fallback =
        localization && !localization->FallbackFonts().empty() ? localization->FallbackFonts() : kDefaultFallback;
    // A code the localization does not know still gets a chain, made from the fallback families.
    Language unknown{code, code.empty() ? Localization::kFallbackCode : code, code, "Latn", {}};
    return chains.emplace(code, FontChain::ForLanguage(lang ? *lang : unknown, fallback)).first->second;
}

// Returns null for a face outside the chain or a font that cannot be opened, so callers must
// check. The key joins file, face index and size, which lets chains naming the same face share one
// open font.
TTF_Font* TextRenderer::FontAt(const FontChain& chain, int face, int pixelSize) {
    if (face < 0 || face >= static_cast<int>(chain.Faces().size())) return nullptr;
    if (!ttfReady) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("i18n: TTF_Init failed: ") + TTF_GetError());
            return nullptr;
        }
        ttfReady = true;
    }
    const FontFace& f = chain.Faces()[face];
    auto key = std::make_pair(f.file + '#' + std::to_string(f.index), pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
    if (!font) Log::Error("i18n: cannot open font " + f.file + ": " + TTF_GetError());
    // A failure is stored as null as well, so it is logged once and not retried for each piece of
    // text.
    fonts.emplace(key, font);
    return font;
}

// Cuts each run again wherever the colour changes and places the pieces side by side. A
// five-letter run with its first two letters red gives pieces 0-2 and 2-5, the second starting at
// the width of the first.
std::vector<TextPiece> TextRenderer::Pieces(const FontChain& chain, const TextLayout& layout, size_t begin, size_t end,
                                            int pixelSize) {
    std::vector<TextPiece> pieces;
    int x = 0;
    for (const TextRun& run : chain.SplitRuns(layout.text, begin, end)) {
        size_t from = run.begin;
        while (from < run.end) {
            size_t to = from + 1;
            while (to < run.end && layout.colors[to] == layout.colors[from]) ++to;
            TextPiece piece{from, to, run.font, run.script, layout.colors[from], x, 0};
            // Without a font the piece stays in the list with width 0, and Draw passes over it.
            if (TTF_Font* font = FontAt(chain, run.font, pixelSize)) {
                // The script affects shaping and so the width; Draw sets the same one to get
                // glyphs that match this measurement.
                TTF_SetFontScriptName(font, ScriptTag(run.script));
                int w = 0, h = 0;
                std::string utf8 = EncodeUtf8(std::u32string_view(layout.text).substr(from, to - from));
                if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0) piece.width = w;
            }
            x += piece.width;
            pieces.push_back(piece);
            from = to;
        }
    }
    return pieces;
}

// Adds up piece widths instead of sizing the whole string, so the wrapping test agrees with the
// line width that emit records.
int TextRenderer::Measure(const FontChain& chain, const TextLayout& layout, size_t begin, size_t end, int pixelSize) {
    int width = 0;
    for (const auto& piece : Pieces(chain, layout, begin, end, pixelSize)) width += piece.width;
    return width;
}

// Fills lines greedily. The range holds no newline, and at least one line is added even when it is
// empty.
void TextRenderer::BreakParagraph(const FontChain& chain, TextLayout& layout, size_t begin, size_t end,
                                  const TextStyle& style) {
    const std::u32string& text = layout.text;
    auto emit = [&](size_t from, size_t to) {
        TextLine line;
        line.begin = from;
        line.end = to;
        line.pieces = Pieces(chain, layout, from, TrimEnd(text, from, to), style.pixelSize);
        for (const auto& piece : line.pieces) line.width += piece.width;
        layout.lines.push_back(std::move(line));
    };
    // An empty paragraph still takes a line, which keeps blank lines in the text.
    if (style.wrapWidth <= 0 || begin == end) {
        emit(begin, end);
        return;
    }
    std::vector<size_t> stops;
    std::vector<bool> can = breaker.Opportunities(text.substr(begin, end - begin));
    // Opportunities saw only this paragraph, so its indices are shifted by begin. Index 0 is left
    // out because a break there would make an empty line.
    for (size_t i = 1; i < can.size(); ++i)
        if (can[i]) stops.push_back(begin + i);
    stops.push_back(end);

    auto fits = [&](size_t from, size_t to) {
        return Measure(chain, layout, from, TrimEnd(text, from, to), style.pixelSize) <= style.wrapWidth;
    };
    // With stops 3, 6 and 8 and room for two words, 3 and 6 fit and 8 does not: 0-6 is emitted,
    // then stop 8 is tried again from 6. The stop index moves on only when a stop fits.
    size_t lineStart = begin, lastGood = begin;
    for (size_t s = 0; s < stops.size();) {
        size_t stop = stops[s];
        if (fits(lineStart, stop)) {
            lastGood = stop;
            ++s;
            continue;
        }
        if (lastGood > lineStart) {
            emit(lineStart, lastGood);
            lineStart = lastGood;
            continue;
        }
        // One word wider than the box: cut it between characters, keeping marks on their base.
        size_t cut = lineStart + 1;
        // The cut starts one character in, so the loop always advances even if that character
        // alone is too wide; the loop after this one then takes in its marks.
        for (size_t k = lineStart + 1; k < stop; ++k) {
            if (!LineBreaker::IsClusterStart(text, k)) continue;
            if (!fits(lineStart, k)) break;
            cut = k;
        }
        while (cut < stop && !LineBreaker::IsClusterStart(text, cut)) ++cut;
        layout.cutWord = true;
        emit(lineStart, cut);
        lineStart = lastGood = cut;
    }
    if (lineStart < end) emit(lineStart, end);
}

TextLayout TextRenderer::LayoutWith(const FontChain& chain, const std::string& markup, const TextStyle& style) {
    TextLayout layout;
    StyledText styled = ParseRichText(markup, style.color);
    // Carriage returns would show as boxes; "\r\n" breaks like "\n".
    for (size_t i = 0; i < styled.text.size(); ++i) {
        // Text and colour are skipped together, since both lists must stay index for index.
        if (styled.text[i] == U'\r') continue;
        layout.text.push_back(styled.text[i]);
        layout.colors.push_back(styled.colors[i]);
    }
    size_t from = 0;
    // Running one past the end closes the last paragraph, so "a\n" gives two lines and an empty
    // text gives one.
    for (size_t i = 0; i <= layout.text.size(); ++i) {
        if (i == layout.text.size() || layout.text[i] == U'\n') {
            BreakParagraph(chain, layout, from, i, style);
            from = i + 1;
        }
    }

    // Face 0 always counts, so text without pieces still gets a height when that font opens.
    std::set<int> used = {0};
    for (const auto& line : layout.lines)
        for (const auto& piece : line.pieces) used.insert(piece.font);
    int skip = 0;
    for (int face : used) {
        if (TTF_Font* font = FontAt(chain, face, style.pixelSize)) {
            layout.ascent = std::max(layout.ascent, TTF_FontAscent(font));
            // SDL_ttf reports the descent as a negative number.
            layout.descent = std::max(layout.descent, -TTF_FontDescent(font));
            skip = std::max(skip, TTF_FontLineSkip(font));
        }
    }
    layout.lineAdvance = std::max(1, static_cast<int>(std::lround(skip * style.lineSpacing)));
    int widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    // A wrapped text takes the full wrap width, so alignment works within the box. It grows past
    // that only when a line could not be made to fit.
    layout.width = std::max(widest, style.wrapWidth);
    const int lines = static_cast<int>(layout.lines.size());
    // Ascent 20, descent 5 and advance 30 over three lines give 20 + 5 + 60 = 85.
    layout.height = layout.ascent + layout.descent + (lines - 1) * layout.lineAdvance;
    for (int i = 0; i < lines; ++i) {
        TextLine& line = layout.lines[i];
        int room = layout.width - line.width;
        // A 150-pixel line in a 200-pixel layout starts at 0, 25 or 50 for left, centre or right.
        line.x = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? room / 2 : room;
        line.y = i * layout.lineAdvance;
    }
    return layout;
}

TextLayout TextRenderer::Layout(const std::string& markup, const TextStyle& style) {
    if (fonts.size() > kMaxOpenFonts) CloseFonts();
    return LayoutWith(ChainFor(ResolveCode(style)), markup, style);
}

std::shared_ptr<SDL_Surface> TextRenderer::Draw(const FontChain& chain, const TextLayout& layout,
                                                const TextStyle& style) {
    auto surface = OwnSurface(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, layout.width), std::max(1, layout.height),
                                                             32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error(std::string("i18n: cannot create a text surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(surface.get(), nullptr, 0);
    for (const auto& line : layout.lines) {
        for (const auto& piece : line.pieces) {
            TTF_Font* font = FontAt(chain, piece.font, style.pixelSize);
            if (!font || piece.width == 0) continue;
            TTF_SetFontScriptName(font, ScriptTag(piece.script));
            std::string utf8 =
                EncodeUtf8(std::u32string_view(layout.text).substr(piece.begin, piece.end - piece.begin));
            // Glyphs are drawn opaque; Composite applies the colour's alpha, so it counts once.
            SDL_Color fg{ToByte(piece.color.r), ToByte(piece.color.g), ToByte(piece.color.b), 255};
            auto glyphs = OwnSurface(TTF_RenderUTF8_Blended(font, utf8.c_str(), fg));
            if (!glyphs) continue;
            auto rgba = OwnSurface(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0));
            if (!rgba) continue;
            // Puts all fonts of a line on one baseline: with a layout ascent of 20, a font whose
            // ascent is 15 starts 5 pixels lower.
            int top = line.y + layout.ascent - TTF_FontAscent(font);
            Composite(surface.get(), rgba.get(), line.x + piece.x, top, std::clamp(piece.color.a, 0.0f, 1.0f));
        }
    }
    return surface;
}

// The result is shared with the cache and stays alive for its holder after eviction. Its surface
// is null if Draw could not create one.
std::shared_ptr<const RenderedText> TextRenderer::Render(const std::string& markup, const TextStyle& style) {
    const FontChain& chain = ChainFor(ResolveCode(style));
    const Color& c = style.color;
    // Whatever changes the picture must be part of this key, or a stale image would be returned.
    // Colours go in as bytes, as they are drawn.
    std::string key = markup + '\x1f' + std::to_string(style.pixelSize) + ',' + std::to_string(ToByte(c.r)) + ',' +
                      std::to_string(ToByte(c.g)) + ',' + std::to_string(ToByte(c.b)) + ',' +
                      std::to_string(ToByte(c.a)) + ',' + std::to_string(static_cast<int>(style.align)) + ',' +
                      std::to_string(style.wrapWidth) + ',' + std::to_string(std::lround(style.lineSpacing * 1000)) +
                      ',' + chain.Key();
    if (auto hit = cache.Find(key)) return hit;
    // Fonts are only held during one layout and draw, so they can all be closed between two.
    if (fonts.size() > kMaxOpenFonts) CloseFonts();
    auto rendered = std::make_shared<RenderedText>();
    rendered->layout = LayoutWith(chain, markup, style);
    rendered->surface = Draw(chain, rendered->layout, style);
    size_t bytes = rendered->surface ? static_cast<size_t>(rendered->surface->pitch) * rendered->surface->h : 0;
    cache.Insert(key, rendered, bytes);
    return rendered;
}

}  // namespace engine
