#pragma once

// A skeletal figure on a game object: loads its skeleton by resource path ("SkeletonFarmer/Human_7")
// through the engine's shared skeleton library, plays animations on the tracks of its animation
// state, and draws its posed parts placed by the object's transform. The skeleton system advances
// it in the frame's animation step; its callbacks run there.
//
// Colour (alpha for fades), horizontal flip and the time scale belong to the component: they
// survive re-initialising from other data, and so do the listeners on the animation state.
//
// Advancing moves the tracks' times and fires the callbacks; the skeleton is posed from those times
// only when something looks at it (drawing, bounds, GetSkeleton), so a figure nobody draws (headless,
// off screen) costs its clock alone. Culling uses the reach of the poses seen so far.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonFigure.h"
#include "engine/render/Drawable.h"

namespace engine {

class SkeletonAnimation : public Drawable {
  public:
    using Callback = AnimationState::Callback;
    using EventCallback = AnimationState::EventCallback;

    // Set by a template before creation: the skeleton to load, the skin to wear (empty: the file's
    // own) and an animation to start looping on track 0 (empty: none).
    std::string skeletonPath;
    std::string initialSkin;
    std::string initialAnimation;
    bool initialLoop = true;
    // Multiplies the frame time; 0 holds the figure still.
    float timeScale = 1;

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // Loads the skeleton and initialises the figure from scratch. False, with an error in the log,
    // when the file does not load; the figure is then left as it was.
    bool Initialize(const std::string& resourcePath, const std::string& skin = "");
    // Initialises the figure from scratch from these data: tracks are cleared, listeners, colour,
    // flip and time scale stay.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, const std::string& skin = "");
    // From scratch again with the data it has.
    void Reinitialize();
    bool IsValid() const { return figure_->IsValid(); }
    // The resource path it was last initialised from (empty for data given directly).
    const std::string& resourcePath() const { return resourcePath_; }

    const SkeletonData* Data() const { return figure_->Data(); }
    std::shared_ptr<const SkeletonData> DataPtr() const;
    AnimationState& State() { return figure_->State(); }
    // The posed skeleton; reaching for it to change bones or slots redraws from it.
    Skeleton* GetSkeleton() {
        EnsurePosed();
        partsDirty_ = true;
        return figure_->GetSkeleton();
    }
    const Skeleton* GetSkeleton() const {
        EnsurePosed();
        return figure_->GetSkeleton();
    }

    // Null (and an error in the log) for a name the skeleton lacks.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* GetCurrent(int track = 0) const { return figure_->State().GetCurrent(track); }
    // Empty when the track plays nothing.
    std::string CurrentAnimationName(int track = 0) const;
    const Animation* FindAnimation(const std::string& name) const { return figure_->FindAnimation(name); }
    bool HasAnimation(const std::string& name) const { return FindAnimation(name) != nullptr; }

    int AddStartListener(Callback fn) { return State().AddStartListener(std::move(fn)); }
    int AddCompleteListener(Callback fn) { return State().AddCompleteListener(std::move(fn)); }
    int AddEventListener(EventCallback fn) { return State().AddEventListener(std::move(fn)); }
    void RemoveListener(int id) { State().RemoveListener(id); }

    void SetColor(Color color);
    Color color() const { return color_; }
    void SetAlpha(float alpha);
    // Facing left is a skeleton scale x of -1.
    void SetFlipX(bool flip) { SetScaleX(flip ? -1.f : 1.f); }
    bool flipX() const { return scaleX_ < 0; }
    void SetScaleX(float scaleX);
    float scaleX() const { return scaleX_; }

    // Advances the tracks by dt * timeScale and fires the callbacks; the figure is posed when next
    // looked at. The skeleton system calls it; tools and tests may call it directly.
    void Advance(float dt);
    // Poses the figure at the tracks' current times without advancing them.
    void Pose();

    // A posed part as the renderer draws it, placed in the world by `place`.
    static DrawItem ItemOf(const SkeletonPart& part, const Affine2& place);
    // The posed parts in skeleton space, in draw order.
    const std::vector<SkeletonPart>& Parts() const;
    void CollectDrawItems(std::vector<DrawItem>& out) const override;
    bool WorldBounds(Rect& out) const override;
    // The reach of every pose seen, mirrored and with a margin, placed by the transform: no posing.
    bool RoughBounds(Rect& out) const override;
    // Whether the figure has been posed since it last advanced.
    bool posed() const { return !poseDirty_; }

    void OnCreate() override;
    void OnDestroy() override;

  private:
    void ApplyLook();
    void EnsurePosed() const;

    // Shared so that a callback that destroys this component cannot pull the figure out from
    // under the update that is calling it.
    std::shared_ptr<SkeletonFigure> figure_;
    std::string resourcePath_;
    std::string skin_;
    Color color_ = Color::White();
    float scaleX_ = 1;
    mutable std::vector<SkeletonPart> parts_;
    mutable std::vector<std::array<Vec2, 4>> corners_;  // of parts_, in skeleton space
    mutable bool partsDirty_ = true;
    mutable bool poseDirty_ = false;
    // Skeleton-space box of every pose drawn so far.
    mutable Rect reach_;
    mutable bool hasReach_ = false;
};

}  // namespace engine
