#pragma once

// The bot's way with the player's loads: it delivers at the quest board (or to the hired quest
// farmer when he stands nearer) once the load is useful there and the storage is full or carries
// all the quests still want, and sells the rest at the stall. In the tutorial it fills the storage
// first, as the arrow asks, then sells what the board did not take.

#include "game/wiring/BotSkill.h"

namespace game {

class BotHands;

class PlayerBotSkill {
  public:
    static constexpr BotGoal kDeliver{2, "deliver"};
    static constexpr BotGoal kSell{3, "sell"};
    // After the exit, before the visits between loads.
    static constexpr int kErrand = 400;

    static BotSkill Skill();

    static bool DeliverOrSell(BotHands& hands);
};

}  // namespace game
