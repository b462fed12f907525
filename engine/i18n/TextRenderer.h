#pragma once

// Turns a UI string into an RGBA image with SDL2_ttf (shaped by HarfBuzz): picks the fonts of the
// language, splits mixed-script text into runs, wraps it to a width, applies `<color=#RRGGBB>` spans
// and aligns the lines. Needs no window; results are cached.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/i18n/FontChain.h"
#include "engine/i18n/LineBreaker.h"
#include "engine/i18n/TextCache.h"
#include "engine/i18n/TextLayout.h"

struct SDL_Surface;
struct _TTF_Font;

namespace engine {

class Localization;

struct RenderedText {
    std::shared_ptr<SDL_Surface> surface;  // SDL_PIXELFORMAT_RGBA32, straight alpha
    TextLayout layout;
};

class TextRenderer {
  public:
    static constexpr size_t kDefaultCacheEntries = 256;
    static constexpr size_t kDefaultCacheBytes = 32u << 20;
    // Open faces (one per font and size) are closed together past this many; they are reopened on demand.
    static constexpr size_t kMaxOpenFonts = 48;

    // Without a localization every text uses the fallback fonts.
    explicit TextRenderer(const Localization* localization = nullptr);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Cached by text, style and font chain. Never null; an empty text gives an empty 1-pixel-wide image.
    std::shared_ptr<const RenderedText> Render(const std::string& markup, const TextStyle& style);
    // The same layout Render would draw, without drawing.
    TextLayout Layout(const std::string& markup, const TextStyle& style);

    const FontChain& ChainFor(const std::string& languageCode);
    LineBreaker& Breaker() { return breaker; }
    TextCache& Cache() { return cache; }

  private:
    void CloseFonts();
    _TTF_Font* FontAt(const FontChain& chain, int face, int pixelSize);
    std::vector<TextPiece> Pieces(const FontChain& chain, const TextLayout& layout, size_t begin, size_t end,
                                  int pixelSize);
    int Measure(const FontChain& chain, const TextLayout& layout, size_t begin, size_t end, int pixelSize);
    void BreakParagraph(const FontChain& chain, TextLayout& layout, size_t begin, size_t end, const TextStyle& style);
    TextLayout LayoutWith(const FontChain& chain, const std::string& markup, const TextStyle& style);
    std::shared_ptr<SDL_Surface> Draw(const FontChain& chain, const TextLayout& layout, const TextStyle& style);
    std::string ResolveCode(const TextStyle& style) const;

    const Localization* localization;
    bool ttfReady = false;
    LineBreaker breaker;
    TextCache cache{kDefaultCacheEntries, kDefaultCacheBytes};
    std::map<std::string, FontChain> chains;                  // by language code
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts;  // by face key and size
};

}  // namespace engine
