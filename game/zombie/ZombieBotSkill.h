#pragma once

// The bot's way with zombies: one close by is cut on the way, until the stage's exit shows; each
// one cut down is logged ("bot: gem zombie killed at ... s") and counted ("gold zombies", "gem
// zombies"). A zombie is no tree: the harvest never walks to one for wood.

#include <vector>

#include "engine/core/Handle.h"
#include "game/wiring/BotSkill.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

class BotHands;
class ZombieController;

class ZombieBotSkill {
  public:
    static constexpr BotGoal kGoal{8, "zombie"};
    // Just after the boss's.
    static constexpr int kWatchStep = 710;
    static constexpr int kFightErrand = 210;

    static BotSkill Skill();

    // Logs and counts the zombies cut down since the last frame.
    void Watch(BotHands& hands);
    bool Fight(BotHands& hands);

  private:
    // Zombies that were standing last frame.
    std::vector<engine::Handle<ZombieController>> up_;
    // This frame's active zombies, found by the watch for the plan that follows it.
    std::vector<ZombieController*> zombies_;
};

}  // namespace game
