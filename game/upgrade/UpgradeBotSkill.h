#pragma once

// The bot's way with the upgrade hut: with coins for a level it walks in between loads and buys the
// cheapest blade, walking-speed or capacity level it can pay, one after another; once every blade
// line is past its evolution level it asks for the evolution's advert first. Each level bought is
// logged ("bot: bought blade size level 3 for 450 coins") and its price counted as spent.

#include <optional>
#include <string>

#include "game/wiring/BotSkill.h"

namespace engine {
class Component;
}

namespace game {

class BotHands;
class SystemUpgrade;
class TabStrip;

class UpgradeBotSkill {
  public:
    static constexpr BotGoal kGoal{9, "upgrade"};
    // Its panel is the first the bot works; its visit the first between loads.
    static constexpr int kPanelPlace = 10;
    static constexpr int kErrand = 500;
    // After the sale before the walk out, before the exit: the stage's last coins are spent in it.
    static constexpr int kLeaveErrand = 295;

    static BotSkill Skill();

    bool Visit(BotHands& hands) const;
    // A purchase tapped at the panel is logged once it shows in the game state.
    void SeePurchase(BotHands& hands);
    void Work(BotHands& hands, SystemUpgrade& panel);

  private:
    // The cheapest level the bot buys and can pay now, or -1 (an index of its line list).
    int CheapestUpgrade(const BotHands& hands) const;
    // Whether the bot asks for the blades' evolution now.
    bool WantsEvolve(const BotHands& hands) const;
    // Buys or evolves; false when there is nothing to tap.
    bool Buy(BotHands& hands, SystemUpgrade& panel);
    // Nothing when tab `id` is the one shown; else whether a tap on it is under way.
    static std::optional<bool> ShowTab(BotHands& hands, TabStrip& tabs, int id);

    // A purchase tapped and not yet seen in the game state: what, the level before and its price.
    std::string buying_;
    int buyingLevel_ = 0;
    int buyingPrice_ = 0;
    // The evolution advert asked for: when, and the evolution level it started from (-1: none).
    double evolveAskedAt_ = -1;
    int evolvingFrom_ = -1;
};

}  // namespace game
