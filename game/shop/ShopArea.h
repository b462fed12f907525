#pragma once

// The shop's area: the shop panel once the player's stage has opened the shop, until then the stage
// that opens it.

namespace engine {
class GameObject;
}

namespace game {

class GameplayContext;

class ShopArea {
  public:
    static void Touch(GameplayContext& context, engine::GameObject& area);
};

}  // namespace game
