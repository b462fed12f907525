#include "engine/i18n/LocalizedTextRasterizer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/i18n/Localization.h"

namespace engine {

SDL_Surface* LocalizedTextRasterizer::Rasterize(const std::string& utf8, const TextStyle& style) {
    auto rendered = renderer_.Render(utf8, style);
    if (!rendered || !rendered->surface) return nullptr;
    // The UI owns what it is given; the renderer's cache keeps its own copy.
    return SDL_DuplicateSurface(rendered->surface.get());
}

bool LocalizedTextRasterizer::Measure(const std::string& utf8, const TextStyle& style, int& width, int& height) {
    // The renderer's picture is the layout's box, at least a pixel each way.
    TextLayout layout = renderer_.Layout(utf8, style);
    width = std::max(1, layout.width);
    height = std::max(1, layout.height);
    lastCutWord_ = layout.cutWord;
    return true;
}

std::string LocalizedTextRasterizer::Context(const TextStyle& style) const {
    if (!style.language.empty() || !localization_) return style.language;
    return localization_->CurrentCode();
}

}  // namespace engine
