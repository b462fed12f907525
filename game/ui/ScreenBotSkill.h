#pragma once

// The bot's way with the kit's panels as such: two panels up at once (an offer opening as an area is
// walked into), the one drawn last takes every tap, so it is closed first; a panel on its way in
// moves under the finger, so nothing is tapped until it rests. The seconds a panel stands over the
// field are counted ("panel seconds").

#include "game/wiring/BotSkill.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

class BotHands;

class ScreenBotSkill {
  public:
    // Right after an open booster offer; the panels are then left to rest before any is worked.
    static constexpr int kStackedStep = 200;
    static constexpr int kSettleStep = 300;

    static BotSkill Skill();

    static BotTurn CloseStackedPanel(BotHands& hands);
    static BotTurn WaitForRest(BotHands& hands);
};

}  // namespace game
