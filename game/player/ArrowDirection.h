#pragma once

// The guide arrow: turns every frame to point at one of four places of the map (exit, harvest
// field, quest board, sell area) while its picture bobs. The player picks the place and shows or
// hides the arrow.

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
