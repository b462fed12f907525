#pragma once

// Draws the UI's texts with the text renderer: fonts per language, mixed scripts, wrapping and
// colour spans.

#include "engine/i18n/TextRenderer.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {

class LocalizedTextRasterizer : public TextRasterizer {
  public:
    explicit LocalizedTextRasterizer(const Localization* localization)
        : localization_(localization), renderer_(localization) {}
    SDL_Surface* Rasterize(const std::string& utf8, const TextStyle& style) override;
    bool Measure(const std::string& utf8, const TextStyle& style, int& width, int& height) override;
    bool LastMeasureCutWord() const override { return lastCutWord_; }
    std::string Context(const TextStyle& style) const override;
    TextRenderer& renderer() { return renderer_; }

  private:
    const Localization* localization_;
    TextRenderer renderer_;
    bool lastCutWord_ = false;
};

}  // namespace engine
