#pragma once

// The tutorial's speech bubble over the farmer, with the step's text in the player's language.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace game {

class TutorialChat : public engine::Component {
  public:
    static constexpr const char* kTemplate = "UIGameplay/tutorialChat";
    engine::Handle<engine::Text> textChat;

    void SetTextHarvest();
    void SetTextDeliveryQuest();
    void SetTextDeliveryShop();

    static void RegisterTemplate(engine::Engine& engine);

  private:
    void SetTerm(const char* term);
};

}  // namespace game
