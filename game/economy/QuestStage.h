#pragma once

// The stage's quest board: draws the rows of the current stage (icon, "delivered / required",
// the tick of a finished row) and the stage label, and publishes which produce belongs to which
// row in PlayerController::idFruit (-1 for a row not in use). It publishes at its creation, so
// everything created with the map after it reads the rows.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerController;

class QuestStage : public engine::Component {
  public:
    static constexpr const char* kStageTerm = "General/Stage";

    std::vector<engine::Handle<engine::Text>> textQuest;
    std::vector<engine::Handle<engine::SpriteRenderer>> spriteQuest;
    // By produce id: crops 0-99, animals from 100.
    std::vector<engine::Sprite> spriteFruit;
    std::vector<engine::Sprite> spriteAnimal;
    engine::Handle<engine::Text> textStage;
    // Empty: the scene's player.
    engine::Handle<PlayerController> player;
    std::vector<engine::Handle<engine::GameObject>> fruitPos;
    // The rows' icons on the gameplay screen, filled by the screen.
    std::vector<engine::Handle<engine::Image>> ImageFruitPos;
    std::vector<engine::Handle<engine::GameObject>> checkQuest;

    void OnCreate() override;
    void Settext();

    // The icon of a produce id, or null when the tables have none.
    const engine::Sprite* IconOf(int produceId) const;

  private:
    template <class T>
    static T* At(std::vector<engine::Handle<T>>& list, size_t i) {
        return i < list.size() ? list[i].Get() : nullptr;
    }
};

}  // namespace game
