#pragma once

// The bot's way with the boss: it logs each boss's coming and going ("bot: boss came at ... s",
// "bot: boss killed at ... s (on the field ..., fought ...)") and, until the stage's exit shows, fights
// one about a screen away (the arrow shows where) before any other errand but a booster box.

#include "engine/core/Handle.h"
#include "game/wiring/BotSkill.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

class BossController;
class BotHands;

class BossBotSkill {
  public:
    static constexpr BotGoal kGoal{7, "boss"};
    // Fights come right after a booster box in reach; the zombies' skill follows.
    static constexpr int kWatchStep = 700;
    static constexpr int kFightErrand = 200;

    static BotSkill Skill();

    // Logs the boss's coming and going.
    void Watch(BotHands& hands);
    bool Fight(BotHands& hands);
    void Count(BotHands& hands, double seconds) const;

  private:
    // The boss on the field: when it came, whether it has died or is leaving, and the seconds
    // spent on it.
    engine::Handle<BossController> boss_;
    double since_ = 0;
    double fought_ = 0;
    bool dead_ = false;
    bool leaving_ = false;
    bool tracking_ = false;
};

}  // namespace game
