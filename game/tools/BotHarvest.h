#pragma once

// The bot's choice of what to cut: the nearest crop a quest row still wants (in the tutorial's fill
// step, any the rows name), or for wood the nearest tree on the player's side of the river. Crops
// a wood walk would pass close to count as a longer walk (they would fill the storage with what
// can only be sold), and so do crops of a row the load already covers; by far once the rows still
// open have gained nothing for a while, so a pen that refills beside the player cannot hold it from
// the fields the quests want. A target is kept while it
// stands, so two equal ones do not take turns, and given up if it has not fallen in a while.

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/wiring/BotView.h"

namespace engine {
class Engine;
}

namespace game {

class FruitController;
class PlayerController;

class BotHarvest {
  public:
    using PassOver = std::function<bool(const FruitController&)>;

    // What the stage's quests want and the storage carries now.
    static BotLoad LoadOf(const PlayerController& player, bool exitShown);

    // The target to walk to, or null; `passOver` names the targets no tree is among (for wood).
    FruitController* Next(engine::Engine& engine, engine::Vec2 from, bool wood, float riverY, double now,
                          const std::vector<PassOver>& passOver);
    // A new scene: the last target is gone.
    void Forget() { target_.Reset(); }

  private:
    engine::Handle<FruitController> target_;
    double targetSince_ = 0;
    // What the rows still open hold (carried and delivered) as last seen, and since when.
    long long openGot_ = -1;
    double openSince_ = 0;
};

}  // namespace game
