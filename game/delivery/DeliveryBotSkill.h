#pragma once

// The bot's way with the delivery farmers' panel: past the tutorial it hires the quest farmer while
// his hire is free ("bot: hired the quest farmer (free)") and closes the panel otherwise. A hired
// selling farmer sells every load that touches him, what the quests need as well, and he stands on
// the way: the bot never hires him.

#include "game/wiring/BotSkill.h"

namespace game {

class BotHands;
class SystemDelivery;

class DeliveryBotSkill {
  public:
    // Between the upgrade hut's panel and the factory's.
    static constexpr int kPanelPlace = 20;

    static BotSkill Skill();

    static void Work(BotHands& hands, SystemDelivery& panel);
};

}  // namespace game
