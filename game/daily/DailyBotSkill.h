#pragma once

// The bot's way with the daily reward: in the open calendar it taps a box that is ready.

#include "game/wiring/BotSkill.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

class BotHands;

class DailyBotSkill {
  public:
    // Worked once a panel on its way in has come to rest, before the other panels that open by
    // themselves.
    static constexpr int kPanelStep = 310;

    static BotSkill Skill();

    static BotTurn Collect(BotHands& hands);
};

}  // namespace game
