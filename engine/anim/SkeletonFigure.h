#pragma once

// A drawable animated figure: skeleton data, a skeleton posed from it and the animation state
// that drives it. Re-initialising from new data (a change of skin file) rebuilds the skeleton
// from scratch and clears the tracks, but keeps the listeners registered on the state.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPart.h"

namespace engine {

class SkeletonFigure {
  public:
    SkeletonFigure() = default;
    explicit SkeletonFigure(std::shared_ptr<const SkeletonData> data, const std::string& skin = "");

    void Initialize(std::shared_ptr<const SkeletonData> data, const std::string& skin = "");
    bool IsValid() const { return skeleton_ != nullptr; }

    const SkeletonData* Data() const { return skeleton_ ? &skeleton_->Data() : nullptr; }
    Skeleton* GetSkeleton() { return skeleton_.get(); }
    const Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState& State() { return state_; }
    const Animation* FindAnimation(const std::string& name) const;

    // Advances the animations (firing their callbacks), then poses the skeleton.
    void Update(float dt);
    // Poses the skeleton at the tracks' current times without advancing them.
    void Pose();
    std::vector<SkeletonPart> DrawItems() const;
    // Into `out`, reusing its storage; empty without a skeleton.
    void DrawItems(std::vector<SkeletonPart>& out) const;

  private:
    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
};

}  // namespace engine
