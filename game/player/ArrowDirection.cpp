/*
 * Turns the arrow towards whichever transform `pos` refers to, while a separate endless tween bobs
 * the picture. SetTutorial swaps `pos` and Update reads it on the next frame, so a new place needs
 * no other call.
 */
#include "game/player/ArrowDirection.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"

namespace game {

void ArrowDirection::OnCreate() {
    pos = posMap;
    gameObject().SetActive(false);
}

void ArrowDirection::Start() {
    if (auto* arrow = transArrow.Get())
        engine::Tweens::LocalMoveY(*arrow, kBobHeight, kBobSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void ArrowDirection::Update() {
    auto* target = pos.Get();
    if (!target) return;
    // The vector runs from the target to the arrow, hence the quarter turn below: for a target
    // straight to the right it is (-1, 0), atan2 gives 180, and the rotation becomes 270.
    engine::Vec2 d = (transform().position() - target->position()).xy().Normalized();
    float angle = std::atan2(d.y, d.x) * engine::kRadToDeg;
    transform().SetRotation(angle + 90);
}

void ArrowDirection::SetTutorial(int id) {
    switch (id) {
        case 0:
            pos = posMap;
            break;
        case 1:
            pos = posThuHoach;
            break;
        case 2:
            pos = posQuest;
            break;
        case 3:
            pos = posSell;
            break;
        default:
            break;
    }
}

}  // namespace game
