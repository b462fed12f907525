#pragma once

// The bridge's area: the player hands over all the wood it carries, and the bridge is paid what
// was handed over when the first piece lands (or when a save or the scene's end settles it first).

namespace engine {
class GameObject;
}

namespace game {

class GameplayContext;

class BridgeArea {
  public:
    static void Touch(GameplayContext& context, engine::GameObject& area);
};

}  // namespace game
