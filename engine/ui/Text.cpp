#include "engine/ui/Text.h"

#include <SDL.h>

#include <algorithm>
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
    style.language = language;
    if (wrap) style.wrapWidth = std::max(1, static_cast<int>(std::floor(Space().rect.w * scale)));
    return style;
}

int Text::FitPixelSize(TextRasterizer& rasterizer, const std::string& text, TextStyle style, int minPixelSize,
                       int boxWidth, int boxHeight) {
    int maxPx = style.pixelSize;
    minPixelSize = std::clamp(minPixelSize, 1, maxPx);
    auto fits = [&](int px) {
        style.pixelSize = px;
        SDL_Surface* s = rasterizer.Rasterize(text, style);
        if (!s) return true;
        bool inside = s->w <= boxWidth && s->h <= boxHeight;
        SDL_FreeSurface(s);
        return inside;
    };
    if (fits(maxPx)) return maxPx;
    // The text's extent grows with its size, so the answer is where fitting stops.
    int lo = minPixelSize, hi = maxPx - 1;
    if (!fits(lo)) return lo;
    while (lo < hi) {
        int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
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
    int boxWidth = 0, boxHeight = 0;
    if (bestFit) {
        boxWidth = std::max(1, static_cast<int>(std::floor(s.rect.w * ctx.scale)));
        boxHeight = std::max(1, static_cast<int>(std::floor(s.rect.h * ctx.scale)));
    }
    if (!surface_ || text != drawnText_ || !(style == drawnStyle_) || ctx.text != drawnBy_ ||
        boxWidth != drawnBoxWidth_ || boxHeight != drawnBoxHeight_) {
        Release();
        TextStyle drawn = style;
        if (bestFit) {
            int minPx = std::max(1, static_cast<int>(std::lround(minFontSize * ctx.scale)));
            drawn.pixelSize = FitPixelSize(*ctx.text, text, style, minPx, boxWidth, boxHeight);
        }
        surface_ = ctx.text->Rasterize(text, drawn);
        surfaceId_ = gNextSurfaceId++;
        drawnText_ = text;
        drawnStyle_ = style;
        drawnBy_ = ctx.text;
        drawnBoxWidth_ = boxWidth;
        drawnBoxHeight_ = boxHeight;
        drawnFontSize_ = drawn.pixelSize / ctx.scale;
        drawnSize_ = surface_ ? Vec2{surface_->w / ctx.scale, surface_->h / ctx.scale} : Vec2{};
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
