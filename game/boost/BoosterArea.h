#pragma once

// A dropped booster box and a dropped skin booster: touching one offers what it holds, once while
// its offer is up.

namespace engine {
class GameObject;
}

namespace game {

class GameplayContext;

class BoosterArea {
  public:
    static void TouchBooster(GameplayContext& context, engine::GameObject& drop);
    static void TouchSkinBooster(GameplayContext& context, engine::GameObject& drop);
};

}  // namespace game
