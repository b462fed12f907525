#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/Renderer.h"

namespace engine {

void Image::SetNativeSize() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || sprite.empty()) return;
    Vec2 native = sprite.NativeSize();
    if (native.x <= 0) return;
    // The native size becomes the rectangle's size, whatever the anchors span.
    Vec2 span = rt->size() - rt->sizeDelta;
    rt->sizeDelta = native - span;
}

Rect Image::DrawnRect(const Rect& r) const {
    if (!preserveAspect || sprite.empty()) return r;
    Vec2 native = sprite.NativeSize();
    if (native.x <= 0 || native.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    float aspect = native.x / native.y;
    float w = r.w, h = r.h;
    if (w / h > aspect)
        w = h * aspect;
    else
        h = w / aspect;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

Image::Part Image::LinearFill(const Rect& r, FillMethod method, int origin, float amount) {
    float f = std::clamp(amount, 0.0f, 1.0f);
    Part p{r, 0, 0, 1, 1};
    if (method == FillMethod::Horizontal) {
        p.rect.w = r.w * f;
        if (origin == kOriginRight) {
            p.rect.x = r.xMax() - p.rect.w;
            p.u0 = 1 - f;
        } else {
            p.u1 = f;
        }
    } else {
        p.rect.h = r.h * f;
        // v runs down the image, y up the screen.
        if (origin == kOriginTop) {
            p.rect.y = r.yMax() - p.rect.h;
            p.v1 = f;
        } else {
            p.v0 = 1 - f;
        }
    }
    return p;
}

std::vector<Vec2> Image::RadialFill(const Rect& r, int origin, float amount, bool clockwise) {
    float f = std::clamp(amount, 0.0f, 1.0f);
    Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    float hw = r.w / 2, hh = r.h / 2;
    std::vector<Vec2> out{c};
    if (f <= 0 || hw <= 0 || hh <= 0) return out;
    static constexpr float kStart[4] = {-90, 0, 90, 180};
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = f * 360 * (clockwise ? -1 : 1);
    auto edge = [&](float deg) {
        float a = deg * kDegToRad, dx = std::cos(a), dy = std::sin(a);
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
        return Vec2{c.x + dx * t, c.y + dy * t};
    };
    // The corners inside the sweep keep the outline on the rectangle's edges.
    float corner = std::atan2(hh, hw) * kRadToDeg;
    std::vector<float> angles{start};
    float cornerAngles[4] = {corner, 180 - corner, 180 + corner, 360 - corner};
    std::vector<float> inside;
    for (float k : cornerAngles)
        for (int turn = -2; turn <= 2; ++turn) {
            float a = k + 360 * turn;
            float rel = clockwise ? start - a : a - start;
            if (rel > 0 && rel < std::fabs(sweep)) inside.push_back(a);
        }
    std::sort(inside.begin(), inside.end(), [&](float x, float y) { return clockwise ? x > y : x < y; });
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(start + sweep);
    for (float a : angles) out.push_back(edge(a));
    return out;
}

void Image::Draw(const UiDrawContext& ctx) {
    UiSpace s = Space();
    Rect r = DrawnRect(s.rect);
    Color col = DrawColor();
    if (type == ImageType::Filled && fillMethod == FillMethod::Radial360) {
        if (fillAmount >= 1) {
            // A full circle is the plain image.
        } else {
            auto outline = RadialFill(r, fillOrigin, fillAmount, fillClockwise);
            if (outline.size() < 3) return;
            Affine2 m = ctx.canvasToScreen * s.toCanvas;
            MeshDraw mesh;
            mesh.image = sprite;
            mesh.color = col;
            mesh.rasterWidth = static_cast<int>(m.ApplyVector({r.w, 0}).Length());
            mesh.rasterHeight = static_cast<int>(m.ApplyVector({0, r.h}).Length());
            if (ctx.renderer.mayShowLate() && sprite.IsSvg()) {
                // The picture is the whole image's, made ahead and kept in size as a plain one is.
                ImageDraw whole;
                whole.image = sprite;
                Corners(ctx, s.toCanvas, r, whole.corners);
                if (!PickRaster(ctx, whole)) return;
                const bool standIn = !whole.standIn.empty();
                mesh.image = standIn ? whole.standIn : sprite;
                mesh.rasterWidth = standIn ? whole.standInWidth : whole.rasterWidth;
                mesh.rasterHeight = standIn ? whole.standInHeight : whole.rasterHeight;
                mesh.exactRaster = true;
            }
            for (Vec2 p : outline) mesh.vertices.push_back({m.Apply(p), {(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}});
            for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
                mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
            ctx.renderer.DrawMesh(mesh);
            return;
        }
    }
    ImageDraw draw;
    draw.image = sprite;
    draw.color = col;
    if (type == ImageType::Filled && fillMethod != FillMethod::Radial360) {
        Part p = LinearFill(r, fillMethod, fillOrigin, fillAmount);
        if (p.rect.w <= 0 || p.rect.h <= 0) return;
        r = p.rect;
        draw.u0 = p.u0, draw.v0 = p.v0, draw.u1 = p.u1, draw.v1 = p.v1;
    }
    Corners(ctx, s.toCanvas, r, draw.corners);
    if (ctx.renderer.mayShowLate() && sprite.IsSvg() && !PickRaster(ctx, draw)) return;
    ctx.renderer.DrawImage(draw);
}

bool Image::PickRaster(const UiDrawContext& ctx, ImageDraw& draw) {
    // A panel that pops or slides in would otherwise be rasterised anew at every size it passes
    // through, on the frame that draws it: the size is kept until a new one has held for a few
    // frames, the new picture is made on the loading thread, and the last picture stands in (an
    // image with none yet shows once its picture is made, a frame or a few late).
    float du = std::fabs(draw.u1 - draw.u0), dv = std::fabs(draw.v1 - draw.v0);
    if (du < 1e-4f || dv < 1e-4f) return true;
    int pw = static_cast<int>((draw.corners[1] - draw.corners[0]).Length() / du);
    int ph = static_cast<int>((draw.corners[3] - draw.corners[0]).Length() / dv);
    if (pw <= 0 || ph <= 0) return true;
    if (std::abs(pw - rasterW_) > 1 || std::abs(ph - rasterH_) > 1) {
        if (rasterW_ == 0) {
            rasterW_ = pw, rasterH_ = ph;
        } else if (pw == pendingW_ && ph == pendingH_) {
            if (++pendingFrames_ >= kSettleFrames) rasterW_ = pw, rasterH_ = ph;
        } else {
            pendingW_ = pw, pendingH_ = ph, pendingFrames_ = 1;
        }
    } else {
        pendingFrames_ = 0;
    }
    draw.rasterWidth = rasterW_;
    draw.rasterHeight = rasterH_;
    if (shown_ == sprite && shownW_ == rasterW_ && shownH_ == rasterH_) return true;
    if (ctx.renderer.ImageReady(sprite, rasterW_, rasterH_)) {
        shown_ = sprite, shownW_ = rasterW_, shownH_ = rasterH_;
        return true;
    }
    ctx.renderer.PrefetchImage(sprite, rasterW_, rasterH_);
    if (shown_.empty()) return false;
    draw.standIn = shown_;
    draw.standInWidth = shownW_;
    draw.standInHeight = shownH_;
    return true;
}

}  // namespace engine
