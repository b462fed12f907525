#pragma once

// The designers' test set-up: overwrites coins, gems and stage before play, and switches the
// screen's cheat buttons on when isTestGame is set.

#include "engine/core/Component.h"

namespace game {

class TestGame : public engine::Component {
  public:
    bool isTestGame = false;
    int totalCoin = 0;
    int totalGem = 0;
    int stage = 0;

    void Start() override;
};

}  // namespace game
