/*
 * Keeps the guide arrow placed each late update: Place asks Target for the chosen spot and Frame
 * for the inset part of the view, then hovers over the spot or stops on the frame's edge towards
 * it. If either is lacking, the arrow and overTarget_ stay as they were. The bob runs on the child
 * picture, so moving the arrow object does not disturb it.
 */
#include "game/player/ArrowDirection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/timing/Tweens.h"
#include "game/player/CameraFollow.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void ArrowDirection::OnCreate() { gameObject().SetActive(false); }

void ArrowDirection::Start() {
    if (auto* arrow = transArrow.Get()) {
        // The bob swings between y -1.15 and -0.8; at the upper end the 1.6-high picture's tip
        // meets the arrow object's origin.
        arrow->SetLocalPosition(kRest);
        engine::Tweens::LocalMoveY(*arrow, kRest.y + kBobHeight, kBobSeconds)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void ArrowDirection::LateUpdate() { Place(); }

bool ArrowDirection::Frame(engine::Rect& frame, engine::Vec2& eye) const {
    auto* context = GameplayContext::Current();
    CameraFollow* follow = context ? context->camera.Get() : nullptr;
    auto* camera = follow ? follow->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return false;
    engine::Rect view = camera->ViewRect();
    eye = follow->ViewCentre().xy();
    // A narrow or squat window keeps a share of its view, so the frame never closes up.
    float side = std::min(kInsetSide, view.w * 0.25f);
    // Top and bottom together take at most half the height, and eye stays inside the frame, which
    // Place relies on.
    float top = std::min(kInsetTop, view.h * 0.35f);
    float bottom = std::min(kInsetBottom, view.h * 0.15f);
    frame = {eye.x - view.w / 2 + side, eye.y - view.h / 2 + bottom, view.w - 2 * side, view.h - top - bottom};
    return frame.w > 0 && frame.h > 0;
}

void ArrowDirection::Place() {
    auto* target = Target();
    engine::Rect frame;
    engine::Vec2 eye;
    if (!target || !Frame(frame, eye)) return;
    engine::Vec2 at = target->position().xy();
    overTarget_ = frame.Contains(at);
    if (overTarget_) {
        transform().SetPosition({at.x, at.y, 0});
        // Unrotated, the picture points up, so half a turn points it down at the target.
        transform().SetRotation(180);
        return;
    }
    // Out of the frame: the tip goes where the line from the view's centre to the target leaves it.
    engine::Vec2 d = at - eye;
    // t is the share of d that stays in the frame; the nearest edge wins. With 5 units to the
    // right edge and d = (10, 4), t is 0.5 and the tip lands at eye + (5, 2). The sign tests also
    // avoid dividing by zero.
    float t = 1;
    if (d.x > 0) t = std::min(t, (frame.xMax() - eye.x) / d.x);
    if (d.x < 0) t = std::min(t, (frame.x - eye.x) / d.x);
    if (d.y > 0) t = std::min(t, (frame.yMax() - eye.y) / d.y);
    if (d.y < 0) t = std::min(t, (frame.y - eye.y) / d.y);
    engine::Vec2 tip = eye + d * std::max(t, 0.0f);
    transform().SetPosition({tip.x, tip.y, 0});
    // The picture points up; turned so that up runs along d.
    transform().SetRotation(std::atan2(-d.x, d.y) * engine::kRadToDeg);
}

void ArrowDirection::SetTutorial(int id) {
    if (id >= TutorialStep::kArrowExit && id <= TutorialStep::kArrowShop) place = id;
}

engine::Transform* ArrowDirection::Target() const {
    auto* context = GameplayContext::Current();
    if (!context) return nullptr;
    switch (place) {
        case TutorialStep::kArrowExit:
            return context->arrowMap.Get();
        case TutorialStep::kArrowField:
            return field ? field.Get() : context->arrowHarvest.Get();
        case TutorialStep::kArrowBoard:
            return context->arrowQuest.Get();
        case TutorialStep::kArrowShop:
            return context->arrowSell.Get();
        default:
            return nullptr;
    }
}

}  // namespace game
