/*
 * Connects a skeleton figure to an engine component: loading, playback, look, drawing and bounds.
 * Advance moves the tracks and fires callbacks but only marks the pose as stale. Parts poses the
 * figure when asked, then rebuilds the cached images, their corners and the reach, which is the
 * area covered by the poses seen so far. Drawing and WorldBounds both go through Parts, so they
 * agree on the pose.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonDataError.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation() : figure_(std::make_shared<SkeletonFigure>()) {}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::Initialize(const std::string& resourcePath, const std::string& skin) {
    std::shared_ptr<const SkeletonData> data;
    try {
        data = SkeletonSystem::Install(engine()).library().Get(resourcePath);
    } catch (const SkeletonDataError& e) {
        Log::Error(std::string("SkeletonAnimation: ") + e.what());
        // A failed load returns before anything is changed, so the figure shown earlier stays.
        return false;
    }
    SetSkeletonData(std::move(data), skin);
    // Must follow SetSkeletonData, which clears resourcePath_ because data handed in directly has
    // no path.
    resourcePath_ = resourcePath;
    skeletonPath = resourcePath;
    return true;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data, const std::string& skin) {
    // An empty skin keeps the one chosen before, so swapping data does not lose it.
    if (!skin.empty()) skin_ = skin;
    resourcePath_.clear();
    figure_->Initialize(std::move(data), skin_);
    poseDirty_ = false;
    // The reach of the old figure says nothing about the new one, so it is gathered afresh.
    hasReach_ = false;
    ApplyLook();
}

void SkeletonAnimation::Reinitialize() {
    if (!IsValid()) return;
    // DataPtr returns its own shared pointer, so the data stays alive while the figure is rebuilt
    // from it.
    figure_->Initialize(DataPtr(), skin_);
    poseDirty_ = false;
    hasReach_ = false;
    ApplyLook();
}

std::shared_ptr<const SkeletonData> SkeletonAnimation::DataPtr() const {
    const Skeleton* s = figure_->GetSkeleton();
    return s ? s->DataPtr() : nullptr;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    return State().SetAnimation(track, name, loop);
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const {
    const TrackEntry* e = GetCurrent(track);
    return e ? e->Name() : std::string();
}

void SkeletonAnimation::SetColor(Color color) {
    color_ = color;
    ApplyLook();
}

void SkeletonAnimation::SetAlpha(float alpha) {
    color_.a = alpha;
    ApplyLook();
}

void SkeletonAnimation::SetScaleX(float scaleX) {
    scaleX_ = scaleX;
    ApplyLook();
}

// Copies the component's colour and mirroring to the skeleton, which a rebuilt figure needs again.
// Colour is read when parts are built, but scale is baked into the world matrices, so a change of
// scale must recompute them. No new pose is needed for either.
void SkeletonAnimation::ApplyLook() {
    partsDirty_ = true;
    Skeleton* s = figure_->GetSkeleton();
    if (!s) return;
    s->color = color_;
    if (s->scaleX != scaleX_) {
        s->scaleX = scaleX_;
        s->UpdateWorldTransform();
    }
}

void SkeletonAnimation::Advance(float dt) {
    AnimationState& state = figure_->State();
    // Negative steps become 0: playback can stand still but not run backwards.
    if (state.Step(std::max(0.0f, dt * timeScale))) {
        // Both kept alive locally while callbacks run: one may destroy this component or swap its
        // data. A step that fires nothing needs neither.
        std::shared_ptr<SkeletonFigure> figure = figure_;
        std::shared_ptr<const SkeletonData> data = DataPtr();
        Handle<SkeletonAnimation> self(this);
        state.FireDue();
        // The component may be gone by now, so no member may be touched before this check.
        if (!self.Get()) return;
    }
    // Posing waits until something asks for it, so several steps between two draws cost one pose.
    poseDirty_ = true;
    partsDirty_ = true;
}

void SkeletonAnimation::Pose() {
    figure_->Pose();
    poseDirty_ = false;
    partsDirty_ = true;
}

void SkeletonAnimation::EnsurePosed() const {
    if (!poseDirty_) return;
    figure_->Pose();
    poseDirty_ = false;
    partsDirty_ = true;
}

// The returned list is the component's own cache, rebuilt in place by a later call once something
// has changed. corners_ matches it index for index.
const std::vector<SkeletonPart>& SkeletonAnimation::Parts() const {
    EnsurePosed();
    if (partsDirty_) {
        figure_->DrawItems(parts_);
        partsDirty_ = false;
        corners_.resize(parts_.size());
        for (size_t i = 0; i < parts_.size(); ++i) {
            corners_[i] = parts_[i].Corners();
            for (Vec2 c : corners_[i]) {
                // Mirrored, so a figure that turns round off screen stays inside.
                float x = std::fabs(c.x);
                if (!hasReach_) {
                    // Starts as a box of no height. A first corner (3, 5) gives x from -3 to 3 at
                    // y 5; a next corner (-4, 2) widens it to x from -4 to 4 and y from 2 to 5.
                    reach_ = {-x, c.y, 2 * x, 0};
                    hasReach_ = true;
                    continue;
                }
                float minX = std::min(reach_.x, -x), maxX = std::max(reach_.xMax(), x);
                float minY = std::min(reach_.y, c.y), maxY = std::max(reach_.yMax(), c.y);
                reach_ = {minX, minY, maxX - minX, maxY - minY};
            }
        }
    }
    return parts_;
}

// Once a reach is known this needs no posing, so it is cheap for a figure out of view. Before that
// it falls back to WorldBounds, which poses.
bool SkeletonAnimation::RoughBounds(Rect& out) const {
    if (!hasReach_) return WorldBounds(out);
    // Poses not seen yet may swing a little further than those seen.
    float mx = reach_.w * 0.25f, my = reach_.h * 0.25f;
    // A quarter is added on each side: a reach 8 wide from -4 becomes 12 wide from -6.
    Rect r{reach_.x - mx, reach_.y - my, reach_.w + 2 * mx, reach_.h + 2 * my};
    // The pivot is the skeleton's origin as a fraction of the box: x -6 and width 12 give 0.5. The
    // lower limit avoids dividing by zero when the reach is flat.
    out =
        PlacedBounds(transform().WorldMatrix(), {r.w, r.h}, {-r.x / std::max(r.w, 1e-6f), -r.y / std::max(r.h, 1e-6f)});
    return true;
}

DrawItem SkeletonAnimation::ItemOf(const SkeletonPart& part, const Affine2& place) {
    DrawItem item;
    item.image = part.image;
    // The part's matrix takes the image into skeleton space, then `place` takes it into the world.
    item.matrix = place * part.world;
    item.size = {part.width, part.height};
    // Parts measure the pivot from the image's top, draw items from its bottom.
    item.pivot = {part.pivot.x, 1 - part.pivot.y};
    item.tint = part.color;
    return item;
}

void SkeletonAnimation::CollectDrawItems(std::vector<DrawItem>& out) const {
    const Affine2 place = transform().WorldMatrix();
    // Appends without clearing, so items already in the list stay.
    for (const SkeletonPart& p : Parts()) out.push_back(ItemOf(p, place));
}

bool SkeletonAnimation::WorldBounds(Rect& out) const {
    // Calling Parts also brings corners_ up to date for the loop below. With nothing visible,
    // `out` is left as it was.
    if (Parts().empty()) return false;
    const Affine2 place = transform().WorldMatrix();
    bool first = true;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const std::array<Vec2, 4>& corners : corners_)
        for (Vec2 c : corners) {
            // Each corner is transformed on its own, since a rotated image's box cannot be had
            // from two opposite corners.
            Vec2 w = place.Apply(c);
            if (first) {
                minX = maxX = w.x;
                minY = maxY = w.y;
                first = false;
            }
            minX = std::min(minX, w.x);
            maxX = std::max(maxX, w.x);
            minY = std::min(minY, w.y);
            maxY = std::max(maxY, w.y);
        }
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

void SkeletonAnimation::OnCreate() {
    SkeletonSystem::Install(engine()).Add(*this);
    // A component that already has data keeps it. The order of the tests matters: the animation is
    // set only after loading succeeded.
    if (!IsValid() && !skeletonPath.empty() && Initialize(skeletonPath, initialSkin) && !initialAnimation.empty()) {
        SetAnimation(0, initialAnimation, initialLoop);
        // Posed at once, so the first frame shows the animation's start and not the setup pose.
        Pose();
    }
}

void SkeletonAnimation::OnDestroy() {
    // Whatever is still due in an update running now must not reach the listeners.
    State().ClearTracks();
    // Clearing the tracks makes FireDue skip the occurrences still waiting; this also stops the
    // one being fired from reaching the remaining listeners.
    State().RemoveAllListeners();
}

}  // namespace engine
