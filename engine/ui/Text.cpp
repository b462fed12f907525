/*
 * Turns a string into a picture and draws it as a quad in the element's space. Draw compares the
 * text, style, box and rim with those the kept picture was made from, and on a difference asks
 * MakePicture for another. MakePicture looks in the shared cache first, then searches for a size
 * that fits, rasterizes and bakes the rim. When the cache is present its time budget can put this
 * work off, so the size search is kept in the object between frames and Draw goes on showing the
 * old picture.
 */
#include "engine/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/TextPictureCache.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> gNextSurfaceId{1};

// Anchors count through three columns, row by row: value 5 is column 2 (right) of row 1. Draw
// splits the value the same way.
TextAlign Horizontal(TextAnchor a) {
    int column = static_cast<int>(a) % 3;
    return column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
}
}  // namespace

Text::~Text() = default;

// Returns a new surface, 2 * radius wider and higher than the glyphs, or null if a surface can't
// be made. The caller still owns `glyphs` and must free both.
SDL_Surface* Text::BakeRim(SDL_Surface* glyphs, int radius, Color rim) {
    SDL_Surface* src = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!src) return nullptr;
    const int w = src->w, h = src->h, ow = w + 2 * radius, oh = h + 2 * radius;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) {
        SDL_FreeSurface(src);
        return nullptr;
    }
    // Rounded offsets stay within -radius..radius, which the margin below relies on.
    int dx[kRimDirections], dy[kRimDirections];
    for (int k = 0; k < kRimDirections; ++k) {
        float a = k * 360.0f / kRimDirections * kDegToRad;
        dx[k] = static_cast<int>(std::lround(radius * std::cos(a)));
        dy[k] = static_cast<int>(std::lround(radius * std::sin(a)));
    }
    // RGBA32 is R, G, B, A in byte order on every platform, so alpha is byte 3.
    const auto* in = static_cast<const Uint8*>(src->pixels);
    // How much of the ground each glyph pixel lets through, with a margin of clear pixels wide
    // enough for every traced copy: the copies are then plain row reads.
    const int margin = 2 * radius, pw = w + 2 * margin, ph = h + 2 * margin;
    // With radius 3 and w 10, ow is 16 and pw 22: reads run from column 0 + 3 - 3 = 0 to 15 + 3 +
    // 3 = 21, exactly the padded row.
    std::vector<float> through(static_cast<size_t>(pw) * ph, 1.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            through[static_cast<size_t>(y + margin) * pw + x + margin] = 1 - in[y * src->pitch + x * 4 + 3] / 255.0f;
    const float rr = std::clamp(rim.r, 0.0f, 1.0f), rg = std::clamp(rim.g, 0.0f, 1.0f),
                rb = std::clamp(rim.b, 0.0f, 1.0f), ra = std::clamp(rim.a, 0.0f, 1.0f);
    std::vector<float> clear(static_cast<size_t>(ow));
    for (int y = 0; y < oh; ++y) {
        // The copies traced round the glyphs, laid over each other as drawing them would.
        std::fill(clear.begin(), clear.end(), 1.0f);
        for (int k = 0; k < kRimDirections; ++k) {
            // Output (x, y) reads the glyphs at (x - radius - dx, y - radius - dy).
            const float* row = through.data() + static_cast<size_t>(y + radius - dy[k]) * pw + radius - dx[k];
            // What gets through is multiplied: two copies of alpha 0.5 leave 0.25 clear, a
            // coverage of 0.75.
            for (int x = 0; x < ow; ++x) clear[x] *= row[x];
        }
        auto* o = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        const int sy = y - radius;
        for (int x = 0; x < ow; ++x, o += 4) {
            const int sx = x - radius;
            const float rimA = (1 - clear[x]) * ra;
            float tr = 0, tg = 0, tb = 0, ta = 0;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
                const Uint8* p = in + sy * src->pitch + sx * 4;
                tr = p[0] / 255.0f, tg = p[1] / 255.0f, tb = p[2] / 255.0f, ta = p[3] / 255.0f;
            }
            // The glyphs over the rim.
            const float a = ta + rimA * (1 - ta);
            // Also keeps mix from dividing by zero.
            if (a <= 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // Colours are weighted by their share of the result and divided by its alpha, so the
            // output is not premultiplied. A glyph edge of alpha 0.5 over a solid rim gives an
            // opaque, half-and-half pixel.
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

// Alpha is left at 1 because Draw applies the element's own when drawing; a fade therefore needs
// no new picture.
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

// A minimum above the starting size is lowered to it: 20 with a minimum of 30 searches only 20.
Text::FitSearch Text::StartFit(int pixelSize, int minPixelSize) {
    FitSearch s;
    s.maxPx = pixelSize;
    s.minPx = std::clamp(minPixelSize, 1, std::max(1, pixelSize));
    return s;
}

// Does at most one measurement per call, so that a caller can stop between calls; true means
// `result` is set. For sizes 10 to 40 where 25 is the largest that fits, it tries 40, 10, 25, 32,
// 28 and 26, then settles on 25.
bool Text::FitStep(FitSearch& s, TextRasterizer& rasterizer, const std::string& text, TextStyle style, int boxWidth,
                   int boxHeight) {
    auto fits = [&](int px) {
        style.pixelSize = px;
        int w = 0, h = 0;
        // A failed measurement counts as fitting, so it never shrinks the text.
        if (!rasterizer.Measure(text, style, w, h)) return true;
        // Wrapping comes before shrinking, but a word cut in two only at the floor.
        if (px > s.minPx && rasterizer.LastMeasureCutWord()) return false;
        return w <= boxWidth && h <= boxHeight;
    };
    auto finish = [&](int px) {
        s.result = px;
        s.step = 3;
        return true;
    };
    switch (s.step) {
        case 0:
            if (fits(s.maxPx)) return finish(s.maxPx);
            s.lo = s.minPx;
            s.hi = s.maxPx - 1;
            s.step = 1;
            return false;
        case 1:
            // The floor is the answer even when the text overflows the box there.
            if (!fits(s.lo)) return finish(s.lo);
            s.step = 2;
            break;
        case 2: {
            // The text's extent grows with its size, so the answer is where fitting stops.
            const int mid = s.lo + (s.hi - s.lo + 1) / 2;
            // mid is rounded up: with lo 4 and hi 5 it is 5. Rounded down it would be 4, and a fit
            // would leave the range unchanged for ever.
            if (fits(mid))
                s.lo = mid;
            else
                s.hi = mid - 1;
            break;
        }
        default:
            return true;
    }
    return s.lo < s.hi ? false : finish(s.lo);
}

int Text::FitPixelSize(TextRasterizer& rasterizer, const std::string& text, TextStyle style, int minPixelSize,
                       int boxWidth, int boxHeight) {
    FitSearch s = StartFit(style.pixelSize, minPixelSize);
    while (!FitStep(s, rasterizer, text, style, boxWidth, boxHeight)) {
    }
    return s.result;
}

// Null means put off to a later frame. A failure to rasterize instead gives a picture whose
// surface is null.
std::shared_ptr<const TextPicture> Text::MakePicture(const UiDrawContext& ctx, const TextStyle& style, int rim,
                                                     int boxWidth, int boxHeight) const {
    std::string key;
    if (ctx.pictures) {
        auto byte = [](float f) { return std::to_string(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
        const Color& c = style.color;
        // The separator keeps the text's own digits apart from the size. The size here is the
        // requested one, so a fitted text is found without searching again.
        key = text + '\x1f' + std::to_string(style.pixelSize) + ',' + byte(c.r) + ',' + byte(c.g) + ',' + byte(c.b) +
              ',' + std::to_string(static_cast<int>(style.align)) + ',' + std::to_string(style.wrapWidth) + ',' +
              std::to_string(std::lround(style.lineSpacing * 1000)) + ',' + ctx.text->Context(style);
        if (bestFit)
            key += ",fit" + std::to_string(boxWidth) + 'x' + std::to_string(boxHeight) + '>' +
                   std::to_string(std::lround(minFontSize * ctx.scale));
        if (rim > 0)
            key += ",rim" + std::to_string(rim) + ',' + byte(rimColor.r) + ',' + byte(rimColor.g) + ',' +
                   byte(rimColor.b) + ',' + byte(rimColor.a);
        // Looked up before the budget is asked, so a picture already made shows even in a frame
        // that has spent it.
        if (auto shared = ctx.pictures->Find(key)) return shared;
        // Over the frame's budget: made in a later frame.
        if (!ctx.pictures->MayMake()) return nullptr;
    }
    auto since = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    };
    TextStyle drawn = style;
    if (bestFit) {
        int minPx = std::max(1, static_cast<int>(std::lround(minFontSize * ctx.scale)));
        if (!ctx.pictures) {
            drawn.pixelSize = FitPixelSize(*ctx.text, text, style, minPx, boxWidth, boxHeight);
        } else {
            // Each trial lays the text out at another size, a large part of a millisecond: a search
            // that spends the frame's budget goes on in the next one.
            if (fitKey_ != key || fitBy_ != ctx.text) {
                // One left unfinished because the text changed since is not spread again: a text
                // changing every frame would never show.
                fitSpread_ = fitKey_.empty() || fit_.done();
                fit_ = StartFit(style.pixelSize, minPx);
                // The next call with the same key and rasterizer carries on from fit_ instead of
                // starting over.
                fitKey_ = key;
                fitBy_ = ctx.text;
            }
            for (;;) {
                const auto trial = std::chrono::steady_clock::now();
                const bool found = FitStep(fit_, *ctx.text, text, style, boxWidth, boxHeight);
                ctx.pictures->Made(since(trial));
                if (found) break;
                if (fitSpread_ && !ctx.pictures->MayMake()) return nullptr;
            }
            drawn.pixelSize = fit_.result;
            // The size is found but there is no time left to rasterize. Next frame FitStep returns
            // at once, without measuring.
            if (fitSpread_ && !ctx.pictures->MayMake()) return nullptr;
        }
    }
    // Started after the search, whose trials have already been charged to the budget.
    const auto start = std::chrono::steady_clock::now();
    SDL_Surface* surface = ctx.text->Rasterize(text, drawn);
    if (surface && rim > 0) {
        SDL_Surface* baked = BakeRim(surface, rim, rimColor);
        SDL_FreeSurface(surface);
        surface = baked;
    }
    auto picture = std::make_shared<const TextPicture>(surface, gNextSurfaceId++, drawn.pixelSize, surface ? rim : 0);
    if (ctx.pictures) {
        // A failed picture is not shared, so later draws try again; its time is charged all the
        // same.
        if (surface) ctx.pictures->Insert(key, picture);
        ctx.pictures->Made(since(start));
    }
    return picture;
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
        // Rounded down so that fitted text stays inside the box. Without bestFit both stay 0, and
        // a change of height alone makes no new picture.
        boxWidth = std::max(1, static_cast<int>(std::floor(s.rect.w * ctx.scale)));
        boxHeight = std::max(1, static_cast<int>(std::floor(s.rect.h * ctx.scale)));
    }
    // A thin rim never vanishes: a width of 0.4 at scale 1 rounds to 0 and is raised to 1 pixel.
    const int rim = rimWidth > 0 ? std::max(1, static_cast<int>(std::lround(rimWidth * ctx.scale))) : 0;
    std::shared_ptr<const TextPicture> made;
    // A picture without a surface is asked for again on every draw. The rim's colour matters only
    // when there is a rim.
    if (!picture_ || !picture_->surface || text != drawnText_ || !(style == drawnStyle_) || ctx.text != drawnBy_ ||
        boxWidth != drawnBoxWidth_ || boxHeight != drawnBoxHeight_ || rim != drawnRim_ ||
        (rim > 0 && !(rimColor == drawnRimColor_))) {
        made = MakePicture(ctx, style, rim, boxWidth, boxHeight);
        // Not made this frame: the old picture shows a frame longer, if there is one.
        if (!made && !picture_) return;
    }
    // Recorded only when a new picture came. After a put-off one the old values still differ,
    // which makes the next draw ask again.
    if (made) {
        picture_ = std::move(made);
        drawnText_ = text;
        drawnStyle_ = style;
        drawnBy_ = ctx.text;
        drawnBoxWidth_ = boxWidth;
        drawnBoxHeight_ = boxHeight;
        drawnFontSize_ = picture_->pixelSize / ctx.scale;
        drawnRim_ = rim;
        drawnRimColor_ = rimColor;
        const SDL_Surface* p = picture_->surface;
        const int pad = picture_->rim;
        // Canvas units without the rim: 106 pixels with a rim of 3 at scale 2 is 50.
        drawnSize_ = p ? Vec2{(p->w - 2 * pad) / ctx.scale, (p->h - 2 * pad) / ctx.scale} : Vec2{};
    }
    SDL_Surface* surface = picture_->surface;
    if (!surface) return;
    // The rim lies outside the glyphs' box, which is what the alignment places.
    const float pad = picture_->rim / ctx.scale;
    float w = surface->w / ctx.scale - 2 * pad, h = surface->h / ctx.scale - 2 * pad;
    const Rect& r = s.rect;
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) / 2 : r.xMax() - w;
    // Row 0 rests against yMax and row 2 against r.y. For a box from -50 to 50 and text 30 high,
    // rows 0, 1 and 2 give y = 20, -15 and -50.
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.h - h) / 2 : r.y;
    SurfaceDraw d;
    d.surface = surface;
    d.id = picture_->id;
    d.label = drawnText_;  // the string of the picture shown, which may be a frame behind
    // White, since the colour is already in the pixels; tinting again would apply it twice.
    d.color = {1, 1, 1, col.a};
    Corners(ctx, s.toCanvas, {x - pad, y - pad, w + 2 * pad, h + 2 * pad}, d.corners);
    ctx.renderer.DrawSurface(d);
}

}  // namespace engine
