#include "game/player/ArrowDirection.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void ArrowDirection::OnCreate() { gameObject().SetActive(false); }

void ArrowDirection::Start() {
    if (auto* arrow = transArrow.Get())
        engine::Tweens::LocalMoveY(*arrow, kBobHeight, kBobSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void ArrowDirection::Update() {
    auto* target = Target();
    if (!target) return;
    engine::Vec2 d = (transform().position() - target->position()).xy().Normalized();
    float angle = std::atan2(d.y, d.x) * engine::kRadToDeg;
    transform().SetRotation(angle + 90);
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
            return context->arrowHarvest.Get();
        case TutorialStep::kArrowBoard:
            return context->arrowQuest.Get();
        case TutorialStep::kArrowShop:
            return context->arrowSell.Get();
        default:
            return nullptr;
    }
}

}  // namespace game
