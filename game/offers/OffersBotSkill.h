#pragma once

// The bot's way with the boss's reward offer: it takes the reward as it is, without the advert's
// wait; lying over another panel, the offer goes the same way.

#include "game/wiring/BotSkill.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

class BotHands;

class OffersBotSkill {
  public:
    // After the daily reward, before the shop.
    static constexpr int kPanelStep = 320;
    // The offer's button that takes the reward without an advert.
    static constexpr const char* kDeclineButton = "LoseIt";

    static BotSkill Skill();

    static BotTurn TakeBossReward(BotHands& hands);
};

}  // namespace game
