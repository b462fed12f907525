#pragma once

// The pointer that guides the player: each frame it aims at the target the player code chose (the
// exit, the field, the quest board or the selling spot) and its image bobs up and down. The player
// code also decides when it shows.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class ArrowDirection : public engine::Component {
  public:
    static constexpr float kBobHeight = 1.6f;
    static constexpr float kBobSeconds = 0.5f;

    engine::Handle<engine::Transform> pos;
    engine::Handle<engine::Transform> posMap;
    engine::Handle<engine::Transform> posThuHoach;
    engine::Handle<engine::Transform> posSell;
    engine::Handle<engine::Transform> posQuest;
    engine::Handle<engine::Transform> transArrow;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    // 0 the map exit, 1 the harvest field, 2 the quest board, 3 the sell area; others keep the place.
    void SetTutorial(int id);
};

}  // namespace game
