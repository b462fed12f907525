#pragma once

// The factory's area: the factory panel once the player's stage has opened the factory, until then
// the stage that opens it.

namespace engine {
class GameObject;
}

namespace game {

class GameplayContext;

class FactoryArea {
  public:
    static void Touch(GameplayContext& context, engine::GameObject& area);
};

}  // namespace game
