/*
 * Runs a box's life from Start: the bobbing, the delayed switching on of its collider and its
 * timed removal. OnCreate looks the collider up for OpenBox, so the collider must be on the object
 * before this component is added.
 */
#include "game/boost/BoosterDrop.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"

namespace game {

void BoosterDrop::OnCreate() { box = GetComponent<engine::BoxCollider>(); }

void BoosterDrop::Start() {
    if (auto* t = trans.Get())
        engine::Tweens::LocalMoveY(*t, t->localPosition().y + kBob, kBobSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    Invoke("OpenBox", kOpenAfter, [this] { OpenBox(); });
    engine().Destroy(&gameObject(), kLifetime);
}

void BoosterDrop::OpenBox() {
    if (auto* b = box.Get()) b->SetEnabled(true);
}

}  // namespace game
