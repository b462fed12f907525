#pragma once

// The desktop rating prompt's dialog drawn as the game's rating panel, opened on the gameplay screen.

#include "engine/services/RatingPromptView.h"

namespace game {

class RatingPanelView : public engine::RatingPromptView {
  public:
    // False outside play (no gameplay screen) and while a rating panel is already up.
    bool Open(std::function<void(engine::RatingAnswer)> answered) override;
};

}  // namespace game
