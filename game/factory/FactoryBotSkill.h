#pragma once

// The bot's way with the factory: once it is unlocked the bot walks in between loads to start it,
// and comes back once its store holds a good share of its limit, to sell it ("bot: sold 40 factory
// products for 800 coins").

#include "game/wiring/BotSkill.h"

namespace game {

class BotHands;
class SystemFactory;

class FactoryBotSkill {
  public:
    static constexpr BotGoal kGoal{10, "factory"};
    // After the upgrade hut's, panel and visit alike.
    static constexpr int kPanelPlace = 30;
    static constexpr int kErrand = 510;

    static BotSkill Skill();

    static bool Visit(BotHands& hands);
    static void Work(BotHands& hands, SystemFactory& panel);

  private:
    static bool WorthAVisit(BotHands& hands);
};

}  // namespace game
