#pragma once

// The pointer over the player's head: each frame it aims at the place the player code chose (the
// exit, the field, the quest board or the selling spot), found in the scene's context, so an arrow
// made before the map still finds it; its image bobs up and down.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/player/TutorialStep.h"

namespace game {

class ArrowDirection : public engine::Component {
  public:
    static constexpr float kBobHeight = 1.6f;
    static constexpr float kBobSeconds = 0.5f;

    // The place pointed at, one of TutorialStep's kArrow* targets.
    int place = TutorialStep::kArrowExit;
    engine::Handle<engine::Transform> transArrow;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    // 0 the map exit, 1 the harvest field, 2 the quest board, 3 the sell area; others keep the place.
    void SetTutorial(int id);
    // Where the current map has that place, or null.
    engine::Transform* Target() const;
};

}  // namespace game
