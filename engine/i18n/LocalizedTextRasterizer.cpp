#include "engine/i18n/LocalizedTextRasterizer.h"

#include <SDL.h>

#include "engine/i18n/Localization.h"

namespace engine {

SDL_Surface* LocalizedTextRasterizer::Rasterize(const std::string& utf8, const TextStyle& style) {
    auto rendered = renderer_.Render(utf8, style);
    if (!rendered || !rendered->surface) return nullptr;
    // The UI owns what it is given; the renderer's cache keeps its own copy.
    return SDL_DuplicateSurface(rendered->surface.get());
}

std::string LocalizedTextRasterizer::Context(const TextStyle& style) const {
    if (!style.language.empty() || !localization_) return style.language;
    return localization_->CurrentCode();
}

}  // namespace engine
