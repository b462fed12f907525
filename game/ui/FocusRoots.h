#pragma once

// Tells the focus navigator which buttons the keys and the pad move among: none while paused; a
// card over the gameplay screen that takes the whole screen (an advert, the start screen's tap
// area); else the topmost open panel; else the screen's own buttons. Lives beside the pause
// controller for the whole run.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class FocusRoots : public engine::Component {
  public:
    // The art of the pad's A and B badges.
    static constexpr const char* kBadgeA = "art/ui/icon_bg_green.svg";
    static constexpr const char* kBadgeB = "art/ui/icon_bg_red.svg";

    void Update() override;

    // The topmost open panel of the scene, on its way out or not open: null.
    static engine::GameObject* TopPanel(engine::Engine& engine);
};

}  // namespace game
