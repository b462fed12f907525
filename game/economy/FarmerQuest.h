#pragma once

// The quest farmer, on the object tagged "QuestFarmer". Once hired he takes the produce the quest
// rows still need at his spot (the player's side counts it) and walks his route to the board. He
// carries a small copy of the board: the stage label and the rows with their progress and ticks,
// redrawn whenever the player delivers at the board.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/economy/FarmerWalk.h"

namespace game {

class FarmerQuest : public FarmerWalk {
  public:
    static constexpr const char* kStageTerm = "General/Stage";

    engine::Handle<engine::GameObject> pointQuest;
    std::vector<engine::Handle<engine::Text>> textQuest;
    std::vector<engine::Handle<engine::SpriteRenderer>> spriteQuest;
    // By produce id: crops 0-99, animals from 100.
    std::vector<engine::Sprite> spriteFruit;
    std::vector<engine::Sprite> spriteAnimal;
    engine::Handle<engine::Text> textStage;
    std::vector<engine::Handle<engine::GameObject>> checkQuest;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void MoveToQuest();
    // Redraws the sign's rows from the current stage's quests and the delivered amounts.
    void Settext();

  protected:
    engine::GameObject* Marker() const override { return pointQuest.Get(); }
    std::vector<engine::Handle<engine::Transform>> Route() const override;
    int DeliveryIndex() const override { return 1; }

  private:
    const engine::Sprite* IconOf(int produceId) const;
};

}  // namespace game
