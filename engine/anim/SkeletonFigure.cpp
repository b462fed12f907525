/*
 * Couples one skeleton with the animation state that drives it: posing applies the tracks to the
 * skeleton, then updates its world transform. Without data, lookups give null, posing does nothing
 * and there are no parts.
 */
#include "engine/anim/SkeletonFigure.h"

namespace engine {

SkeletonFigure::SkeletonFigure(std::shared_ptr<const SkeletonData> data, const std::string& skin) {
    Initialize(std::move(data), skin);
}

void SkeletonFigure::Initialize(std::shared_ptr<const SkeletonData> data, const std::string& skin) {
    // Takes its copy of the pointer before the next line moves it away.
    state_.SetData(data);
    skeleton_ = data ? std::make_unique<Skeleton>(std::move(data), skin) : nullptr;
}

const Animation* SkeletonFigure::FindAnimation(const std::string& name) const {
    return skeleton_ ? skeleton_->Data().FindAnimation(name) : nullptr;
}

void SkeletonFigure::Update(float dt) {
    state_.Update(dt);
    Pose();
}

void SkeletonFigure::Pose() {
    if (!skeleton_) return;
    state_.Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

std::vector<SkeletonPart> SkeletonFigure::DrawItems() const {
    return skeleton_ ? skeleton_->DrawItems() : std::vector<SkeletonPart>{};
}

void SkeletonFigure::DrawItems(std::vector<SkeletonPart>& out) const {
    if (skeleton_)
        skeleton_->DrawItems(out);
    else
        out.clear();
}

}  // namespace engine
