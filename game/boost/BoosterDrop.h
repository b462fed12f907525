#pragma once

// A booster box lying on the field after a harvest: it bobs, can be picked up once half a second
// has passed, and is gone after 15 seconds if nobody walks into it. The player's contact reads `id`
// to know which booster it offers; the object's tag ("Booster" or "BoosterSkin") says which offer.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace game {

class BoosterDrop : public engine::Component {
  public:
    static constexpr float kOpenAfter = 0.5f;
    static constexpr float kLifetime = 15;
    static constexpr float kBob = 0.3f;
    static constexpr float kBobSeconds = 0.5f;

    int id = 0;
    // The visible part that bobs.
    engine::Handle<engine::Transform> trans;
    // Off in the template, so a box that has just landed is not picked up on its way down.
    engine::Handle<engine::BoxCollider> box;

    void OnCreate() override;
    void Start() override;

    void OpenBox();
};

}  // namespace game
