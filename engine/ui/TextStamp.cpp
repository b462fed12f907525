#include "engine/ui/TextStamp.h"

#include <SDL.h>

#include <atomic>

#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Stamps name their pictures apart from the canvas texts, which count up from 1.
std::atomic<std::uint64_t> gNextStampId{std::uint64_t{1} << 63};
}  // namespace

float TextStamp::Draw(Renderer& renderer, const std::string& text, TextStyle style, float x, float y, float width) {
    if (style.wrapWidth <= 0) style.wrapWidth = static_cast<int>(width);
    SDL_Surface* s = rasterizer_.Rasterize(text, style);
    if (!s) return 0;
    const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    const float left = style.align == TextAlign::Center ? x + (width - w) / 2 : x;
    SurfaceDraw d;
    d.surface = s;
    // Each stamp is a new picture: the renderer must not reuse a texture made for another one.
    d.id = gNextStampId++;
    d.corners[0] = {left, y};
    d.corners[1] = {left + w, y};
    d.corners[2] = {left + w, y + h};
    d.corners[3] = {left, y + h};
    d.label = text;
    renderer.DrawSurface(d);
    SDL_FreeSurface(s);
    return h;
}

}  // namespace engine
