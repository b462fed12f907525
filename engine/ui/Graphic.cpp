/*
 * Hit-tests, tints and places a graphic by mapping between its own space, the canvas and the
 * screen.
 */
#include "engine/ui/Graphic.h"

namespace engine {

bool Graphic::ContainsCanvasPoint(Vec2 p) const {
    UiSpace s = Space();
    // The point is taken back into the element's space, where the rectangle is axis-aligned.
    return s.rect.Contains(s.toCanvas.Inverse().Apply(p));
}

Color Graphic::DrawColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

void Graphic::Corners(const UiDrawContext& ctx, const Affine2& toCanvas, const Rect& r, Vec2 out[4]) {
    Affine2 m = ctx.canvasToScreen * toCanvas;
    out[0] = m.Apply({r.x, r.yMax()});
    out[1] = m.Apply({r.xMax(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.y});
    out[3] = m.Apply({r.x, r.y});
}

}  // namespace engine
