#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TtfTextRasterizer.h"

namespace engine {
namespace {
// Passes are numbered across render systems, so marks left by another one never match.
unsigned long gWorldPass = 0;
// Render systems are numbered too: one made where a gone one lived is not taken for it.
std::uint64_t gSystems = 0;

bool DrawsBefore(const int la, int oa, float da, size_t sa, int lb, int ob, float db, size_t sb) {
    if (la != lb) return la < lb;
    if (oa != ob) return oa < ob;
    // The camera looks along +z: a smaller z is nearer and drawn later.
    if (da != db) return da > db;
    return sa < sb;
}

// Past this many moved entries a full sort beats sorting them in one by one.
constexpr size_t kInsertionLimit = 32;
}  // namespace

RenderSystem::RenderSystem() : RenderSystem(std::make_unique<NullRenderer>()) {}

RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)), serial_(++gSystems) {}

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
        int layer = d->SortingLayerOrder();
        float depth = d->transform().worldZ();
        for (auto& item : scratch) items.push_back({std::move(item), layer, d->sortingOrder, depth, sequence++});
    }
    std::sort(items.begin(), items.end(), [](const SortedItem& a, const SortedItem& b) {
        return DrawsBefore(a.layer, a.order, a.depth, a.sequence, b.layer, b.order, b.depth, b.sequence);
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
    // Of the hundreds of drawables only a handful have anyone listening; the list of those is
    // made again only when the active drawables or the listeners change (not for every object
    // made or gone, a one-shot sound say).
    const bool restructured = engine.structureVersion() != visibleVersion_;
    if (restructured) {
        const std::uint64_t drawables = engine.ActiveVersion<Drawable>();
        const std::uint64_t listeners = engine.visibilityListenerChanges();
        if (drawables != listedDrawables_ || listeners != listedListeners_) {
            listening_.clear();
            engine.ForEach<Drawable>([&](Drawable* d) {
                if (d->gameObject().HearsVisibility()) listening_.push_back(d);
            });
            listedDrawables_ = drawables;
            listedListeners_ = listeners;
        }
    }
    if (camera) {
        Rect view = camera->ViewRect(w, h);
        for (Drawable* d : listening_) {
            if (!d->enabled()) continue;
            d->seenPass_ = pass;
            // As drawing does, the rough bounds first: a figure wholly in view or wholly out of it
            // needs no exact pose.
            Rect bounds;
            bool in = false;
            if (d->RoughBounds(bounds) && bounds.Overlaps(view))
                in = view.Contains(bounds) || (d->WorldBounds(bounds) && bounds.Overlaps(view));
            if (in) d->inViewPass_ = pass;
            if (in != d->visible_) changed_.emplace_back(d);
        }
    }
    // Drawables seen last frame that are now disabled, inactive, gone from the view or no longer
    // heard.
    for (auto& h : visible_)
        if (Drawable* d = h.Get(); d && d->visible_ && d->seenPass_ != pass) changed_.push_back(h);
    // The list holds the drawables in view in query order; with no flips and the same query it
    // would come out as it is.
    if (!changed_.empty() || restructured || !camera) {
        visible_.clear();
        if (camera)
            for (Drawable* d : listening_)
                if (d->inViewPass_ == pass) visible_.emplace_back(d);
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

void RenderSystem::RefreshWorld(Engine& engine) {
    size_t moved = 0;
    if (!worldBuilt_ || engine.structureVersion() != worldVersion_) {
        const unsigned long pass = ++gWorldPass;
        size_t sequence = 0;
        fresh_.clear();
        engine.ForEach<Drawable>([&](Drawable* d) {
            d->listedPass_ = pass;
            d->listedSeq_ = sequence++;
            if (d->listedBy_ != serial_) {
                d->listedBy_ = serial_;
                d->freshPass_ = pass;
                fresh_.push_back(d);
            }
        });
        // Those still there keep their order; a place in the query only shifts with those around it.
        size_t kept = 0;
        for (auto& e : world_) {
            Drawable* d = e.handle.Get();
            if (!d || d->listedBy_ != serial_) continue;
            if (d->listedPass_ != pass) {
                d->listedBy_ = 0;
                continue;
            }
            if (d->freshPass_ == pass) continue;
            e.sequence = d->listedSeq_;
            if (kept != static_cast<size_t>(&e - world_.data())) world_[kept] = std::move(e);
            ++kept;
        }
        world_.erase(world_.begin() + static_cast<long>(kept), world_.end());
        for (Drawable* d : fresh_) {
            WorldEntry& e = world_.emplace_back();
            e.handle = d;
            e.drawable = d;
            e.layer = d->SortingLayerOrder();
            e.order = d->sortingOrder;
            e.depth = d->transform().worldZ();
            e.sequence = d->listedSeq_;
        }
        moved = fresh_.size();
        worldVersion_ = engine.structureVersion();
        worldBuilt_ = true;
    }
    for (auto& e : world_) {
        const Drawable* d = e.drawable;
        int layer = d->SortingLayerOrder();
        float depth = d->transform().worldZ();
        if (layer != e.layer || d->sortingOrder != e.order || depth != e.depth) {
            e.layer = layer;
            e.order = d->sortingOrder;
            e.depth = depth;
            ++moved;
        }
    }
    if (moved == 0) return;
    auto before = [](const WorldEntry& a, const WorldEntry& b) {
        return DrawsBefore(a.layer, a.order, a.depth, a.sequence, b.layer, b.order, b.depth, b.sequence);
    };
    if (moved > kInsertionLimit) {
        std::sort(world_.begin(), world_.end(), before);
        return;
    }
    // Nearly in order: each entry out of place moves back to where it belongs.
    for (size_t i = 1; i < world_.size(); ++i) {
        if (!before(world_[i], world_[i - 1])) continue;
        WorldEntry e = std::move(world_[i]);
        size_t j = i;
        for (; j > 0 && before(e, world_[j - 1]); --j) world_[j] = std::move(world_[j - 1]);
        world_[j] = std::move(e);
    }
}

namespace {
// The pixel size of a draw item's image on screen.
void DrawnPixels(const Vec2 corners[4], int& w, int& h) {
    w = static_cast<int>(std::lround((corners[1] - corners[0]).Length()));
    h = static_cast<int>(std::lround((corners[3] - corners[0]).Length()));
}
}  // namespace

void RenderSystem::Prefetch(Drawable& d, const Affine2& toScreen) {
    d.prefetched_ = true;
    DrawItem item;
    if (d.SingleItem(item)) {
        if (!item.image.IsSvg()) return;
        Vec2 corners[4];
        ItemCorners(item, toScreen, corners);
        int pw = 0, ph = 0;
        DrawnPixels(corners, pw, ph);
        if (pw > 0 && ph > 0) {
            renderer_->PrefetchImage(item.image, pw, ph);
            d.prefetchW_ = pw, d.prefetchH_ = ph;
        }
        return;
    }
    // A figure of parts (a boss walking in) would otherwise make every part's picture on the frame
    // it first shows. Each is asked for as its draw will ask: one item at its exact size, several
    // at the size they are drawn.
    items_.clear();
    d.CollectDrawItems(items_);
    const bool single = items_.size() == 1;
    for (const DrawItem& part : items_) {
        if (!part.image.IsSvg()) continue;
        Vec2 corners[4];
        ItemCorners(part, toScreen, corners);
        if (single) {
            int pw = 0, ph = 0;
            DrawnPixels(corners, pw, ph);
            if (pw > 0 && ph > 0) renderer_->PrefetchImage(part.image, pw, ph);
        } else {
            renderer_->PrefetchDrawnImage(part.image, static_cast<int>((corners[1] - corners[0]).Length()),
                                          static_cast<int>((corners[3] - corners[0]).Length()));
        }
    }
}

void RenderSystem::FollowPrefetch(Drawable& d, const Affine2& toScreen) {
    DrawItem item;
    if (!d.SingleItem(item) || !item.image.IsSvg()) return;
    Vec2 corners[4];
    ItemCorners(item, toScreen, corners);
    int pw = 0, ph = 0;
    DrawnPixels(corners, pw, ph);
    if (pw <= 0 || ph <= 0 || (std::abs(pw - d.prefetchW_) <= 1 && std::abs(ph - d.prefetchH_) <= 1)) {
        d.pendingFrames_ = 0;
        return;
    }
    if (pw != d.pendingW_ || ph != d.pendingH_) {
        d.pendingW_ = pw, d.pendingH_ = ph, d.pendingFrames_ = 1;
        return;
    }
    if (++d.pendingFrames_ < kSettleFrames) return;
    renderer_->PrefetchImage(item.image, pw, ph);
    d.prefetchW_ = pw, d.prefetchH_ = ph, d.pendingFrames_ = 0;
}

void RenderSystem::GatherWorld(Engine& engine, const Camera& camera, int w, int h) {
    Renderer& r = *renderer_;
    const Rect view = camera.ViewRect(w, h);
    const Affine2 toScreen = camera.WorldToScreenMatrix(w, h);
    stats_ = {world_.size(), 0, 0, 0, 0};
    frame_.clear();
    // Objects waiting inactive (an exit that opens, a bridge once built) come into view at once.
    if (r.mayShowLate() && prefetchVersion_ != engine.structureVersion()) {
        prefetchVersion_ = engine.structureVersion();
        engine.ForEach<Drawable>(
            [&](Drawable* d) {
                if (!d->prefetched_ && d->rasterW_ == 0 && !d->gameObject().activeInHierarchy()) Prefetch(*d, toScreen);
            },
            true);
    }
    for (auto& e : world_) {
        Drawable& d = *e.drawable;
        if (!d.enabled()) {
            if (!d.prefetched_ && d.rasterW_ == 0) Prefetch(d, toScreen);
            continue;
        }
        Rect bounds;
        if (!d.RoughBounds(bounds) || !bounds.Overlaps(view) || !d.WorldBounds(bounds) || !bounds.Overlaps(view)) {
            // Out of view and never drawn: its picture is made ready for when it comes in.
            if (d.rasterW_ == 0) {
                if (!d.prefetched_)
                    Prefetch(d, toScreen);
                else if (d.prefetchW_ > 0 && r.mayShowLate())
                    FollowPrefetch(d, toScreen);
            }
            continue;
        }
        items_.clear();
        d.CollectDrawItems(items_);
        ++stats_.drawn;
        stats_.items += items_.size();
        const bool single = items_.size() == 1;
        for (const DrawItem& item : items_) {
            ImageDraw& draw = frame_.emplace_back().draw;
            draw.image = item.image;
            draw.color = item.tint;
            ItemCorners(item, toScreen, draw.corners);
            if (!single || !item.image.IsSvg()) continue;
            int pw = 0, ph = 0;
            DrawnPixels(draw.corners, pw, ph);
            if (pw > 0 && ph > 0) {
                if (std::abs(pw - d.rasterW_) > 1 || std::abs(ph - d.rasterH_) > 1) {
                    if (d.rasterW_ == 0) {
                        d.rasterW_ = pw, d.rasterH_ = ph;
                        d.pendingFrames_ = 0;
                    } else if (pw == d.pendingW_ && ph == d.pendingH_) {
                        if (++d.pendingFrames_ >= kSettleFrames) d.rasterW_ = pw, d.rasterH_ = ph;
                    } else {
                        d.pendingW_ = pw, d.pendingH_ = ph, d.pendingFrames_ = 1;
                    }
                } else {
                    d.pendingFrames_ = 0;
                }
                draw.rasterWidth = d.rasterW_;
                draw.rasterHeight = d.rasterH_;
            }
            // A new picture or size shows once its texture is made; until then the last one drawn
            // stands in.
            if (!(d.shownImage_ == item.image) || d.shownW_ != draw.rasterWidth || d.shownH_ != draw.rasterHeight) {
                if (d.shownImage_.empty() || r.ImageReady(item.image, draw.rasterWidth, draw.rasterHeight)) {
                    d.shownImage_ = item.image;
                    d.shownW_ = draw.rasterWidth;
                    d.shownH_ = draw.rasterHeight;
                } else {
                    draw.standIn = d.shownImage_;
                    draw.standInWidth = d.shownW_;
                    draw.standInHeight = d.shownH_;
                }
            }
        }
    }
}

bool RenderSystem::HideCovered(int w, int h) {
    Renderer& r = *renderer_;
    parts_.clear();
    occluders_.clear();
    // From the top down: each copy loses what the opaque copies above it cover.
    for (size_t i = frame_.size(); i-- > 0;) {
        FrameDraw& f = frame_[i];
        PixelRect rect;
        bool opaque = false;
        if (!r.CopyRect(f.draw, rect, opaque)) continue;
        region_.Reset(rect);
        bool cut = false;
        for (const PixelRect& o : occluders_) {
            if (!o.Overlaps(rect)) continue;
            region_.Subtract(o);
            cut = true;
            if (region_.empty() || region_.gaveUp()) break;
        }
        if (cut && region_.empty()) {
            f.hidden = true;
            ++stats_.hidden;
        } else if (cut) {
            f.firstPart = parts_.size();
            f.partCount = region_.parts().size();
            parts_.insert(parts_.end(), region_.parts().begin(), region_.parts().end());
            ++stats_.cut;
        }
        if (opaque) occluders_.push_back(rect);
    }
    // The screen is cut by many copies on its way to nothing.
    region_.Reset({0, 0, w, h}, 256);
    for (const PixelRect& o : occluders_) {
        region_.Subtract(o);
        if (region_.empty() || region_.gaveUp()) break;
    }
    return region_.empty();
}

void RenderSystem::SendWorld() {
    Renderer& r = *renderer_;
    for (FrameDraw& f : frame_) {
        if (f.hidden) continue;
        if (f.partCount) {
            f.draw.parts = parts_.data() + f.firstPart;
            f.draw.partCount = static_cast<int>(f.partCount);
        }
        r.DrawImage(f.draw);
    }
}

void RenderSystem::DrawFrame(Engine& engine, bool sendVisibility) {
    // The world is seen above the bottom inset; the canvases place themselves.
    int w = engine.screen().width, h = engine.screen().SafeHeight();
    Camera* camera = Camera::Main(engine);
    if (sendVisibility) UpdateVisibility(engine, camera, w, h);
    Renderer& r = *renderer_;
    if (!r.wantsDraws()) return;
    // The frame starts before it is gathered: the textures it can find stay the same throughout.
    r.BeginFrame(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    bool covered = false;
    if (camera) {
        RefreshWorld(engine);
        GatherWorld(engine, *camera, w, h);
        covered = HideCovered(w, h);
    } else {
        frame_.clear();
        stats_ = {};
    }
    r.SetFrameCovered(covered);
    SendWorld();
    textPictures_.StartFrame(r.mayShowLate());
    Canvas::DrawAll(engine, r, r.drawsPixels() ? textRasterizer() : nullptr, &textPictures_);
    if (overlay_) overlay_(r);
    r.EndFrame();
}

}  // namespace engine
