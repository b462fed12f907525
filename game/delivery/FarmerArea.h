#pragma once

// The delivery farmers' areas: a hired farmer takes the player's load (the selling one all of it,
// the quest one what the board still needs); one not hired yet opens his hiring panel.

namespace engine {
class GameObject;
}

namespace game {

class GameplayContext;

class FarmerArea {
  public:
    static constexpr int kSellPanel = 0;
    static constexpr int kQuestPanel = 1;

    static void TouchShopFarmer(GameplayContext& context, engine::GameObject& farmer);
    static void TouchQuestFarmer(GameplayContext& context, engine::GameObject& farmer);
};

}  // namespace game
