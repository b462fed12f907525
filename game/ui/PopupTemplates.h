#pragma once

// The floating popup templates: the coin amounts of a sale and the notices of play. Each is a
// MotionGame whose text floats in the world over the point it is spawned at; the owner of the
// moment spawns it, attaches it to the player's text anchor and calls Fly or Fly2.

namespace engine {
class Engine;
}

namespace game {

struct PopupTemplates {
    static constexpr const char* kTextPrice = "Popup/textPrice";
    static constexpr const char* kTextPriceI = "Popup/textPriceI";
    static constexpr const char* kTextFull = "Popup/textFull";
    static constexpr const char* kTextNeedUpgrade = "Popup/textNeedUpgrade";
    static constexpr const char* kTextCompleteQuest = "Popup/textCompleteQuest";
    static constexpr const char* kTextUnlockFeature = "Popup/textUnlockFeature";

    // Under the gameplay screen's canvases, over the world.
    static constexpr int kSortingOrder = -1;

    static void Register(engine::Engine& engine);
};

}  // namespace game
