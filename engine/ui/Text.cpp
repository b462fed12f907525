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

SDL_Surface* Text::BakeRim(SDL_Surface* glyphs, int radius, Color rim) {
    SDL_Surface* src = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!src) return nullptr;
    const int w = src->w, h = src->h, ow = w + 2 * radius, oh = h + 2 * radius;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) {
        SDL_FreeSurface(src);
        return nullptr;
    }
    int dx[kRimDirections], dy[kRimDirections];
    for (int k = 0; k < kRimDirections; ++k) {
        float a = k * 360.0f / kRimDirections * kDegToRad;
        dx[k] = static_cast<int>(std::lround(radius * std::cos(a)));
        dy[k] = static_cast<int>(std::lround(radius * std::sin(a)));
    }
    const auto* in = static_cast<const Uint8*>(src->pixels);
    auto alphaAt = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return in[y * src->pitch + x * 4 + 3] / 255.0f;
    };
    const float rr = std::clamp(rim.r, 0.0f, 1.0f), rg = std::clamp(rim.g, 0.0f, 1.0f),
                rb = std::clamp(rim.b, 0.0f, 1.0f), ra = std::clamp(rim.a, 0.0f, 1.0f);
    for (int y = 0; y < oh; ++y) {
        auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < ow; ++x) {
            const int sx = x - radius, sy = y - radius;
            // The copies traced round the glyphs, laid over each other as drawing them would.
            float clear = 1;
            for (int k = 0; k < kRimDirections; ++k) clear *= 1 - alphaAt(sx - dx[k], sy - dy[k]);
            const float rimA = (1 - clear) * ra;
            float tr = 0, tg = 0, tb = 0, ta = 0;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
                const Uint8* p = in + sy * src->pitch + sx * 4;
                tr = p[0] / 255.0f, tg = p[1] / 255.0f, tb = p[2] / 255.0f, ta = p[3] / 255.0f;
            }
            // The glyphs over the rim.
            const float a = ta + rimA * (1 - ta);
            Uint8* o = row + x * 4;
            if (a <= 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            auto mix = [&](float t, float r) {
                return static_cast<Uint8>(
                    std::lround(std::clamp((t * ta + r * rimA * (1 - ta)) / a, 0.0f, 1.0f) * 255));
            };
            o[0] = mix(tr, rr);
            o[1] = mix(tg, rg);
            o[2] = mix(tb, rb);
            o[3] = static_cast<Uint8>(std::lround(a * 255));
        }
    }
    SDL_FreeSurface(src);
    return out;
}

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
    const int rim = rimWidth > 0 ? std::max(1, static_cast<int>(std::lround(rimWidth * ctx.scale))) : 0;
    if (!surface_ || text != drawnText_ || !(style == drawnStyle_) || ctx.text != drawnBy_ ||
        boxWidth != drawnBoxWidth_ || boxHeight != drawnBoxHeight_ || rim != drawnRim_ ||
        (rim > 0 && !(rimColor == drawnRimColor_))) {
        Release();
        TextStyle drawn = style;
        if (bestFit) {
            int minPx = std::max(1, static_cast<int>(std::lround(minFontSize * ctx.scale)));
            drawn.pixelSize = FitPixelSize(*ctx.text, text, style, minPx, boxWidth, boxHeight);
        }
        surface_ = ctx.text->Rasterize(text, drawn);
        if (surface_ && rim > 0) {
            SDL_Surface* baked = BakeRim(surface_, rim, rimColor);
            SDL_FreeSurface(surface_);
            surface_ = baked;
        }
        surfaceId_ = gNextSurfaceId++;
        drawnText_ = text;
        drawnStyle_ = style;
        drawnBy_ = ctx.text;
        drawnBoxWidth_ = boxWidth;
        drawnBoxHeight_ = boxHeight;
        drawnFontSize_ = drawn.pixelSize / ctx.scale;
        drawnRim_ = rim;
        drawnRimColor_ = rimColor;
        drawnSize_ = surface_ ? Vec2{(surface_->w - 2 * rim) / ctx.scale, (surface_->h - 2 * rim) / ctx.scale} : Vec2{};
    }
    if (!surface_) return;
    // The rim lies outside the glyphs' box, which is what the alignment places.
    const float pad = drawnRim_ / ctx.scale;
    float w = surface_->w / ctx.scale - 2 * pad, h = surface_->h / ctx.scale - 2 * pad;
    const Rect& r = s.rect;
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) / 2 : r.xMax() - w;
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.h - h) / 2 : r.y;
    SurfaceDraw d;
    d.surface = surface_;
    d.id = surfaceId_;
    d.label = text;
    d.color = {1, 1, 1, col.a};
    Corners(ctx, s.toCanvas, {x - pad, y - pad, w + 2 * pad, h + 2 * pad}, d.corners);
    ctx.renderer.DrawSurface(d);
}

}  // namespace engine
