#pragma once

// The calls the player makes into the gameplay screen. The screen fills the hooks when it takes
// charge of the player; a hook left empty makes its call do nothing, as a refused action does.

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

struct GameplayScreenLink {
    std::function<void()> ShowUIUpgrade;
    std::function<void()> ShowUIFactory;
    std::function<void()> ShowUIShop;
    // 0: the selling farmer, 1: the quest farmer.
    std::function<void(int)> ShowUIDelivery;
    // The dropped booster's id and its object.
    std::function<void(int, engine::GameObject&)> ShowUIBooster;
    std::function<void(int, engine::GameObject&)> ShowUISkinBooster;
    std::function<void()> CheckShowAdsFull;
    std::function<void(engine::Vec3)> CheckBoosterDrop;
    std::function<void(int)> ShowUIWatchBonusGem;
};

}  // namespace game
