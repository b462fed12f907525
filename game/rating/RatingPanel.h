#pragma once

// The rating prompt as a panel of the game: the question over five stars, and the four answers
// (rate now, send feedback, later, no thanks). Any answer closes it and is handed on once.

#include <functional>

#include "engine/services/RatingPrompt.h"
#include "game/ui/kit/CentredPanel.h"

namespace game {

class RatingPanel : public CentredPanel {
  public:
    static constexpr const char* kPath = "UIGameplay/systemRating";

    // Told the player's answer; empty when nobody asked (a designer's --panel).
    std::function<void(engine::RatingAnswer)> answered;

    void Start() override;
    void OnclickAnswer(engine::RatingAnswer answer);
};

}  // namespace game
