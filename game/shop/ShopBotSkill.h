#pragma once

// The bot's way with the shop: once a stage, when the gems or the advert points pay for a skin or
// an effect, it walks into the shop and buys the cheapest skin it can pay, else an effect (advert
// points first, then gems).

#include "game/wiring/BotSkill.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

class BotHands;

class ShopBotSkill {
  public:
    static constexpr BotGoal kGoal{12, "shop"};
    // Seen open right after a booster offer is answered; worked after the other panels that open by
    // themselves; visited last of the errands, before the harvest.
    static constexpr int kSeenStep = 150;
    static constexpr int kPanelStep = 330;
    static constexpr int kErrand = 600;

    static BotSkill Skill();

    bool Visit(BotHands& hands);
    BotTurn Buy(BotHands& hands);
    // The shop has been open in this scene: one visit a stage, whatever it bought.
    void See(BotHands& hands);
    void NewScene() { visited_ = false; }

  private:
    // The shop is open to the player and the gems or advert points pay for a skin or an effect.
    static bool CanBuy();

    bool visited_ = false;
};

}  // namespace game
