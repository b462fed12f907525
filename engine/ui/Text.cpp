#include "engine/ui/Text.h"

#include <SDL.h>

#include <atomic>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> gNextSurfaceId{1};

TextAlign Horizontal(TextAnchor a) {
    int column = static_cast<int>(a) % 3;
    return column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
}
}  // namespace

Text::~Text() { Release(); }

void Text::Release() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

TextStyle Text::StyleFor(float scale) const {
    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    style.color = {color.r, color.g, color.b, 1};
    style.align = Horizontal(alignment);
    style.lineSpacing = lineSpacing;
    if (wrap) style.wrapWidth = std::max(1, static_cast<int>(std::floor(Space().rect.w * scale)));
    return style;
}

void Text::Draw(const UiDrawContext& ctx) {
    UiSpace s = Space();
    Color col = DrawColor();
    if (text.empty()) return;
    if (!ctx.renderer.drawsPixels() || !ctx.text) {
        // Nothing looks at the pixels: report the rectangle and the string.
        SurfaceDraw d;
        d.label = text;
        d.color = col;
        Corners(ctx, s.toCanvas, s.rect, d.corners);
        ctx.renderer.DrawSurface(d);
        return;
    }
    TextStyle style = StyleFor(ctx.scale);
    if (!surface_ || text != drawnText_ || !(style == drawnStyle_) || ctx.text != drawnBy_) {
        Release();
        surface_ = ctx.text->Rasterize(text, style);
        surfaceId_ = gNextSurfaceId++;
        drawnText_ = text;
        drawnStyle_ = style;
        drawnBy_ = ctx.text;
    }
    if (!surface_) return;
    float w = surface_->w / ctx.scale, h = surface_->h / ctx.scale;
    const Rect& r = s.rect;
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) / 2 : r.xMax() - w;
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.h - h) / 2 : r.y;
    SurfaceDraw d;
    d.surface = surface_;
    d.id = surfaceId_;
    d.label = text;
    d.color = {1, 1, 1, col.a};
    Corners(ctx, s.toCanvas, {x, y, w, h}, d.corners);
    ctx.renderer.DrawSurface(d);
}

}  // namespace engine
