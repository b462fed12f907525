/*
 * Runs a roaming loop out of two callbacks: a finished walk starts a timed rest, and the end of
 * the rest picks the next walk. Once RandomPointMove has been called, the loop keeps itself going,
 * with the skeleton's animation switched at both turns.
 */
#include "game/harvest/WanderingController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"

namespace game {

void WanderingController::RandomPointMove() {
    engine::Random& rnd = engine().random();
    engine::Vec3 at = transform().position();
    // In a pen from 0 to 8, a figure at 3 is left of the middle, draws at least 6, reaches 9 or
    // more and is clamped to 8.
    float dx = at.x < (minX + maxX) * 0.5f ? rnd.Range(6.0f, 18.0f) : rnd.Range(-18.0f, -6.0f);
    float tx = std::clamp(at.x + dx, minX, maxX);
    float ty = std::clamp(at.y + rnd.Range(-roam_.reachY, roam_.reachY), minY, maxY);
    // The tween's callback holds a handle instead of a bare this, so it does nothing if the target
    // is gone by then.
    engine::Handle<WanderingController> self(this);
    tween = engine::Tweens::Move(transform(), {tx, ty, 0}, speed)
                .SetSpeedBased()
                .SetEase(engine::Ease::Linear)
                .OnComplete([self] {
                    if (auto* me = self.Get()) me->AfterMove();
                });
    if (auto* s = skeletonZombie.Get()) s->SetScaleX(tx > at.x ? 1.0f : -1.0f);
    Move();
}

void WanderingController::AfterMove() {
    SetAnim("Idle", true, 1);
    Invoke(kRandomPointMove, engine().random().Range(roam_.restMin, roam_.restMax), [this] { RandomPointMove(); });
}

void WanderingController::Move() { SetAnim("Move", true, 1.4f); }

void WanderingController::Idle() { SetAnim("Idle", true, 1); }

void WanderingController::SetAnim(const std::string& nameAnim, bool loop, float timeScale) {
    auto* s = skeletonZombie.Get();
    // Asking for the running animation again neither restarts it nor changes its time scale.
    if (!s || s->CurrentAnimationName(0) == nameAnim) return;
    if (auto* entry = s->SetAnimation(0, nameAnim, loop)) entry->timeScale = timeScale;
}

void WanderingController::Tint(float rgb) {
    if (auto* s = skeletonZombie.Get()) {
        engine::Color c = s->color();
        s->SetColor({1, rgb, rgb, c.a});
    }
}

engine::Drawable* WanderingController::SortingRenderer() {
    return gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

}  // namespace game
