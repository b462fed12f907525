/*
 * Finds the animation player and the figure on first use and keeps handles, searching again
 * whenever a handle has become empty.
 */
#include "game/character/BaseCharaterController.h"

#include "engine/core/GameObject.h"

namespace game {

IAnimation* BaseCharaterController::Animator() {
    if (!animator.Get()) animator = GetComponent<IAnimation>();
    return animator.Get();
}

engine::SkeletonAnimation* BaseCharaterController::SkeletonAnim() {
    if (!skeletalAnimation.Get()) skeletalAnimation = GetComponent<engine::SkeletonAnimation>();
    return skeletalAnimation.Get();
}

}  // namespace game
