/*
 * Moves the camera in one of three ways: following the player, showing a preview, or swinging to a
 * boss and back. LateUpdate lets the preview go first and follows only while followBossState is 0,
 * so it does not overwrite a swing. Observer messages start the swings, and a boss cancels a
 * running preview. The state returns to 0 only when the swing back completes.
 */
#include "game/player/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"
#include "game/core/Observer.h"
#include "game/player/JoytickController.h"

namespace game {

namespace {
// The payload must hold exactly one of these two types; the pointer form of any_cast gives null on
// a mismatch instead of throwing.
engine::Transform* TransformOf(const std::any& data) {
    if (auto* t = std::any_cast<engine::Transform*>(&data)) return *t;
    if (auto* h = std::any_cast<engine::Handle<engine::Transform>>(&data)) return h->Get();
    return nullptr;
}

// Half the width of what the boss draws: its figure, else its sprite.
float HalfWidthOf(const engine::GameObject& boss) {
    engine::Rect r;
    if (auto* figure = boss.GetComponentInChildren<engine::SkeletonAnimation>())
        if (figure->WorldBounds(r)) return r.w / 2;
    // Also reached when a figure exists but reports no bounds.
    if (auto* sprite = boss.GetComponentInChildren<engine::SpriteRenderer>())
        if (sprite->WorldBounds(r)) return r.w / 2;
    return 0;
}
}  // namespace

void CameraFollow::Start() {
    // The callbacks capture a bare this, so OnDestroy has to take them off the bus.
    auto& bus = Observer::Instance();
    bus.AddObserver(TopicName::bossAppear,
                    Observer::Callback(this, "MoveToBoss", [this](const std::any& d) { MoveToBoss(d); }));
    bus.AddObserver(TopicName::camMoveToPlayer,
                    Observer::Callback(this, "MoveToPlayer", [this](const std::any& d) { MoveToPlayer(d); }));
}

void CameraFollow::OnDestroy() {
    auto& bus = Observer::Instance();
    bus.RemoveObserver(TopicName::bossAppear, Observer::Callback(this, "MoveToBoss", nullptr));
    bus.RemoveObserver(TopicName::camMoveToPlayer, Observer::Callback(this, "MoveToPlayer", nullptr));
}

engine::Vec3 CameraFollow::PlayerView() const {
    auto* p = Player.Get();
    // Without a player the offset added here cancels out below, and the camera keeps its x and y.
    engine::Vec3 at = p ? p->transform().position() : transform().position() + offset;
    return {at.x - offset.x, at.y - offset.y, kDepth};
}

engine::Vec3 CameraFollow::ViewCentre() const {
    return followBossState == 0 && !previewing() ? PlayerView() : transform().position();
}

void CameraFollow::LateUpdate() {
    if (UpdatePreview()) return;
    if (followBossState == 0) transform().SetPosition(PlayerView());
}

void CameraFollow::Preview(engine::Vec3 place) {
    previewLeft_ = kPreviewSeconds;
    gliding_ = false;
    auto* p = Player.Get();
    // Remembered so that UpdatePreview can tell when the player has walked, which cuts the hold
    // short.
    previewFrom_ = p ? p->transform().position() : engine::Vec3{};
    transform().SetPosition({place.x - offset.x, place.y - offset.y, kDepth});
}

bool CameraFollow::UpdatePreview() {
    if (!previewing()) return false;
    // A boss takes the camera over; the preview is forgotten.
    if (followBossState != 0) {
        previewLeft_ = 0;
        gliding_ = false;
        return false;
    }
    float dt = engine().time().deltaTime;
    auto* p = Player.Get();
    bool walked = p && (p->transform().position() - previewFrom_).Length() > 0.01f;
    if (!gliding_) {
        previewLeft_ -= dt;
        if (previewLeft_ > 0 && !walked) return true;
        previewLeft_ = 0;
        // Falls through, so the glide takes its first step in this same frame.
        gliding_ = true;
    }
    // The goal is read afresh each frame because the player may be walking. At dt 0.02 the eased
    // step is about 7.7% of the gap: 0.77 for a gap of 10, but 0.08 for a gap of 1, where the
    // minimum of 0.16 takes over.
    engine::Vec3 at = transform().position(), to = PlayerView();
    engine::Vec2 gap = (to - at).xy();
    float left = gap.Length();
    // Eased, yet never slower than the farmer can walk, so it catches him up.
    float step = std::max(left * (1 - std::exp(-kGlideRate * dt)), kGlideSpeed * dt);
    // Also catches a gap of zero before the division below. Returning false lets LateUpdate set
    // the exact player view in this frame.
    if (step >= left) {
        gliding_ = false;
        return false;
    }
    engine::Vec2 next = at.xy() + gap * (step / left);
    transform().SetPosition({next.x, next.y, kDepth});
    return true;
}

void CameraFollow::MoveToBoss(const std::any& data) {
    if (auto* joy = joytick.Get()) joy->isAllowMove = false;
    bossTranform = TransformOf(data);
    auto* boss = bossTranform.Get();
    if (!boss) return;
    engine::Vec3 b = boss->position();
    // Aims half the boss's width to the right of its position: 2 units further for a boss 4 wide.
    engine::Vec3 target{b.x - offset.x + HalfWidthOf(boss->gameObject()), b.y - offset.y, kDepth};
    // Set before the swing starts, or LateUpdate would pull the camera back to the player.
    followBossState = 1;
    swing_.Kill();
    swing_ = engine::Tweens::Move(transform(), target, kSwingSeconds).SetEase(engine::Ease::OutCirc);
}

void CameraFollow::MoveToPlayer(const std::any&) {
    // The completion callback goes through a handle, since the camera may be gone by the time it
    // runs.
    engine::Handle<CameraFollow> self(this);
    swing_.Kill();
    swing_ = engine::Tweens::Move(transform(), PlayerView(), kSwingSeconds)
                 .SetEase(engine::Ease::OutCirc)
                 .OnComplete([self] {
                     auto* cam = self.Get();
                     if (!cam) return;
                     cam->followBossState = 0;
                     if (auto* joy = cam->joytick.Get()) joy->isAllowMove = true;
                 });
}

void CameraFollow::ShakeCamera() {
    engine::Tweens::ShakePosition(transform(), 0.6f, 0.4f, 20, 50, false, true).SetEase(engine::Ease::Linear);
}

void CameraFollow::ShakeCamera1() {
    engine::Tweens::ShakePosition(transform(), 0.2f, 0.25f, 20, 40, false, true).SetEase(engine::Ease::Linear);
}

}  // namespace game
