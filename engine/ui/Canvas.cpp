/*
 * Maps canvas units to screen pixels and draws the UI trees. DrawAll takes the outermost enabled
 * canvases from InDrawOrder, lets each collect its graphics and draws them with that canvas's
 * scale and matrix. The nesting test and the list of graphics are kept per canvas until
 * treeVersion changes, so both rely on that number moving whenever something they read does.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {
void Collect(const GameObject& o, std::vector<Graphic*>& out) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!o.activeInHierarchy() || o.IsDestroyQueued()) return;
    for (auto* g : o.GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (Transform* child : o.transform().children()) Collect(child->gameObject(), out);
}
}  // namespace

float Canvas::ScaleFor(float w, float h, Vec2 ref) {
    // Falling back to 1 keeps SizeFor from dividing by zero on an empty screen.
    if (ref.x <= 0 || ref.y <= 0 || w <= 0 || h <= 0) return 1;
    return std::min(w / ref.x, h / ref.y);
}

Vec2 Canvas::SizeFor(float w, float h, Vec2 ref) {
    // A 2160 x 2880 screen with a 1080 x 1920 reference gives min(2, 1.5) = 1.5, so the canvas
    // measures 1440 x 1920 units.
    float s = ScaleFor(w, h, ref);
    return {w / s, h / s};
}

Affine2 Canvas::CanvasToScreen(float w, float h, Vec2 ref) {
    float s = ScaleFor(w, h, ref);
    // Canvas y points up and screen y down, so y is negated and then moved by h: canvas (0, 0)
    // lands at (0, h), and the top edge, y = h / s, at 0.
    return Affine2::Translate({0, h}) * Affine2::Scale({s, -s});
}

float Canvas::LayoutHeight() const {
    auto& s = engine().screen();
    return static_cast<float>(aboveBottomInset ? s.SafeHeight() : s.height);
}

float Canvas::scale() const {
    return ScaleFor(static_cast<float>(engine().screen().width), LayoutHeight(), referenceSize);
}

Vec2 Canvas::size() const {
    return SizeFor(static_cast<float>(engine().screen().width), LayoutHeight(), referenceSize);
}

Affine2 Canvas::CanvasToScreen() const {
    // The canvas's bottom edge sits on the inset's top, so the same matrix serves both layouts.
    return CanvasToScreen(static_cast<float>(engine().screen().width), LayoutHeight(), referenceSize);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return CanvasToScreen().Inverse().Apply(screen); }

std::vector<Canvas*> Canvas::InDrawOrder(Engine& engine) {
    auto all = engine.FindAll<Canvas>();
    std::vector<Canvas*> out;
    const unsigned long version = engine.treeVersion();
    for (Canvas* c : all) {
        if (!c->enabled()) continue;
        // A canvas nested inside another is drawn as part of it.
        if (!c->nestedKept_ || c->nestedVersion_ != version) {
            // The search starts at the parent so that a canvas can't find itself.
            c->nested_ =
                c->transform().parent() && c->transform().parent()->gameObject().GetComponentInParent<Canvas>();
            c->nestedVersion_ = version;
            c->nestedKept_ = true;
        }
        if (!c->nested_) out.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep the order FindAll gave them.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    const unsigned long version = engine().treeVersion();
    if (!graphicsKept_ || graphicsVersion_ != version) {
        graphics_.clear();
        Collect(gameObject(), graphics_);
        graphicsVersion_ = version;
        graphicsKept_ = true;
    }
    out.insert(out.end(), graphics_.begin(), graphics_.end());
}

void Canvas::DrawAll(Engine& engine, Renderer& renderer, TextRasterizer* text, TextPictureCache* pictures) {
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : InDrawOrder(engine)) {
        graphics.clear();
        canvas->CollectGraphics(graphics);
        UiDrawContext ctx{renderer, text, canvas->scale(), canvas->CanvasToScreen(), pictures};
        // Handles replace the plain pointers for the loop, so a graphic destroyed by an earlier
        // Draw is skipped.
        std::vector<Handle<Graphic>> handles(graphics.begin(), graphics.end());
        for (auto& h : handles)
            if (Graphic* g = h.Get()) g->Draw(ctx);
    }
}

}  // namespace engine
