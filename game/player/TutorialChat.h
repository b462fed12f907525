#pragma once

// The tutorial's speech bubble over the farmer, with the step's text in the player's language.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
class Image;
class Text;
}  // namespace engine

namespace game {

class TutorialChat : public engine::Component {
  public:
    static constexpr const char* kTemplate = "UIGameplay/tutorialChat";
    engine::Handle<engine::Text> textChat;
    // The bubble's picture; with the text it fades while the bubble stands over the quest board, so
    // the board's rows stay readable where the tutorial sends the player.
    engine::Handle<engine::Image> back;
    // The bubble's extent around its object, world units: left and right, below and above.
    static constexpr float kHalfWidth = 2.7f;
    static constexpr float kBelow = 0.5f;
    static constexpr float kAbove = 1.5f;
    static constexpr float kFadedAlpha = 0.15f;
    static constexpr float kFadeShare = 0.3f;

    void LateUpdate() override;

    void SetTextHarvest();
    void SetTextDeliveryQuest();
    void SetTextDeliveryShop();

    static void RegisterTemplate(engine::Engine& engine);

  private:
    void SetTerm(const char* term);
};

}  // namespace game
