#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TtfTextRasterizer.h"

namespace engine {

RenderSystem::RenderSystem() : RenderSystem(std::make_unique<NullRenderer>()) {}

RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Install(Engine& engine) {
    if (auto* s = engine.GetSystem<RenderSystem>()) return s;
    return engine.AddSystem<RenderSystem>();
}

std::unique_ptr<Renderer> RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
    if (!renderer) renderer = std::make_unique<NullRenderer>();
    std::swap(renderer, renderer_);
    return renderer;
}

TextRasterizer* RenderSystem::textRasterizer() {
    if (text_) return text_;
    if (!fallbackText_) fallbackText_ = std::make_unique<TtfTextRasterizer>();
    return fallbackText_.get();
}

void ItemCorners(const DrawItem& item, const Affine2& worldToScreen, Vec2 out[4]) {
    Affine2 m = worldToScreen * item.matrix;
    float x0 = -item.pivot.x * item.size.x, x1 = x0 + item.size.x;
    float y0 = -item.pivot.y * item.size.y, y1 = y0 + item.size.y;
    out[0] = m.Apply({x0, y1});
    out[1] = m.Apply({x1, y1});
    out[2] = m.Apply({x1, y0});
    out[3] = m.Apply({x0, y0});
}

std::vector<RenderSystem::SortedItem> RenderSystem::CollectWorld(Engine& engine, const Camera& camera, int w, int h) {
    Rect view = camera.ViewRect(w, h);
    std::vector<SortedItem> items;
    std::vector<DrawItem> scratch;
    size_t sequence = 0;
    for (Drawable* d : engine.FindAll<Drawable>()) {
        if (!d->enabled()) continue;
        Rect bounds;
        if (!d->WorldBounds(bounds) || !bounds.Overlaps(view)) continue;
        scratch.clear();
        d->CollectDrawItems(scratch);
        int layer = SortingLayers::Order(d->sortingLayer);
        float depth = d->transform().position().z;
        for (auto& item : scratch) items.push_back({std::move(item), layer, d->sortingOrder, depth, sequence++});
    }
    // The camera looks along +z: a smaller z is nearer and drawn later.
    std::stable_sort(items.begin(), items.end(), [](const SortedItem& a, const SortedItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    return items;
}

void RenderSystem::UpdateVisibility(Engine& engine, const Camera* camera, int w, int h) {
    // Passes are numbered across render systems, so marks left by another one never match.
    static unsigned long lastPass = 0;
    // Nobody would hear of a change.
    if (engine.visibilityListeners() == 0 && visible_.empty()) return;
    const unsigned long pass = ++lastPass;
    changed_.clear();
    if (camera) {
        Rect view = camera->ViewRect(w, h);
        engine.ForEach<Drawable>([&](Drawable* d) {
            if (!d->enabled() || !d->gameObject().HearsVisibility()) return;
            d->seenPass_ = pass;
            Rect bounds;
            bool in = d->WorldBounds(bounds) && bounds.Overlaps(view);
            if (in) d->inViewPass_ = pass;
            if (in != d->visible_) changed_.emplace_back(d);
        });
    }
    // Drawables seen last frame that are now disabled, inactive, gone from the view or no longer
    // heard.
    for (auto& h : visible_)
        if (Drawable* d = h.Get(); d && d->visible_ && d->seenPass_ != pass) changed_.push_back(h);
    // The list holds the drawables in view in query order; with no flips and the same query it
    // would come out as it is.
    if (!changed_.empty() || engine.structureVersion() != visibleVersion_ || !camera) {
        visible_.clear();
        if (camera)
            engine.ForEach<Drawable>([&](Drawable* d) {
                if (d->inViewPass_ == pass) visible_.emplace_back(d);
            });
        visibleVersion_ = engine.structureVersion();
    }
    // The callbacks may do anything, even draw a frame of their own.
    std::vector<Handle<Drawable>> changed = std::move(changed_);
    for (auto& h : changed)
        if (Drawable* d = h.Get()) {
            bool in = d->inViewPass_ == pass;
            if (in == d->visible_) continue;
            d->visible_ = in;
            d->gameObject().SendBecameVisible(in);
        }
    changed_ = std::move(changed);
}

void RenderSystem::DrawFrame(Engine& engine, bool sendVisibility) {
    // The world is seen above the bottom inset; the canvases place themselves.
    int w = engine.screen().width, h = engine.screen().SafeHeight();
    Camera* camera = Camera::Main(engine);
    if (sendVisibility) UpdateVisibility(engine, camera, w, h);
    Renderer& r = *renderer_;
    if (!r.wantsDraws()) return;
    r.BeginFrame(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    if (camera) {
        Affine2 toScreen = camera->WorldToScreenMatrix(w, h);
        for (auto& s : CollectWorld(engine, *camera, w, h)) {
            ImageDraw d;
            d.image = s.item.image;
            d.color = s.item.tint;
            ItemCorners(s.item, toScreen, d.corners);
            r.DrawImage(d);
        }
    }
    Canvas::DrawAll(engine, r, r.drawsPixels() ? textRasterizer() : nullptr);
    r.EndFrame();
}

}  // namespace engine
