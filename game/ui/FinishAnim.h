#pragma once

// Removes its object once the skeleton's animation has looped a given number of times.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class FinishAnim : public engine::Component {
  public:
    int countAnim = 0;
    int maxAnim = 0;
    engine::Handle<engine::SkeletonAnimation> skeletonAnim;

    void Start() override;
    void AnimationComplete();
};

}  // namespace game
