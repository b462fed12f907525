#pragma once

// The bot's way to the exit once the quests are done: across a river, the bridge is paid in wood
// first, the trees on the player's bank cut for it as needed; with nothing left to pay with it says
// so once and stands. An unpaid bridge shuts the way across for every other errand too.

#include "engine/core/Math.h"
#include "game/wiring/BotSkill.h"

namespace engine {
class Engine;
}

namespace game {

class BotHands;

class BridgeBotSkill {
  public:
    static constexpr BotGoal kWood{4, "wood"};
    static constexpr BotGoal kBridge{5, "bridge"};
    static constexpr BotGoal kExit{6, "exit"};
    // After the fights, before the loads.
    static constexpr int kErrand = 300;

    static BotSkill Skill();

    bool ToTheExit(BotHands& hands);
    void NewScene();
    // The bridge stands shut between the two points: a walk there ends at the water.
    static bool AcrossShutBridge(engine::Engine& engine, engine::Vec2 from, engine::Vec2 to);

  private:
    // The bridge cannot be paid in this scene (said once), and since when nothing is left to pay.
    bool stranded_ = false;
    double strandedSince_ = -1;
};

}  // namespace game
