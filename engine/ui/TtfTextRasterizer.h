#pragma once

// Fallback text on SDL_ttf with DejaVu Sans (found through fontconfig). It draws one colour per
// string: `<color=#RRGGBB>` tags are removed, not applied, and line spacing is the font's own.

#include <map>
#include <string>

#include "engine/ui/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TtfTextRasterizer : public TextRasterizer {
  public:
    TtfTextRasterizer();
    ~TtfTextRasterizer() override;
    SDL_Surface* Rasterize(const std::string& utf8, const TextStyle& style) override;

    const std::string& fontPath() const { return fontPath_; }
    // The text without its markup tags.
    static std::string StripTags(const std::string& utf8);
    static std::string FindFont(const std::string& family);

  private:
    TTF_Font* Font(int pixelSize);
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    bool initialised_ = false;
};

}  // namespace engine
