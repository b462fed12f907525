#pragma once

// The bot's left stick: pushed straight at the point to walk to, and when the player stops making
// headway, sideways for a moment. Sidesteps in a row keep to one side, each longer than the last,
// so a long wall is walked round rather than rocked against; a side that is blocked too, or after a
// few, the other is tried; coming clearly nearer the point ends the run.

#include "engine/core/Math.h"

namespace engine {
class InputSystem;
}

namespace game {

class BotStick {
  public:
    // The headway is measured afresh from here (a new scene).
    void Reset(engine::Vec2 from, double now);
    // Pushes from `from` towards `point`; with standOnArrival it lets go once there.
    void Steer(engine::InputSystem& input, engine::Vec2 from, engine::Vec2 point, bool standOnArrival, double now);
    void Release(engine::InputSystem& input);

  private:
    // Where the player was when last checked, and when.
    engine::Vec2 lastPos_;
    double lastCheck_ = 0;
    double sidestepUntil_ = -1;
    int sidestepSide_ = 1;
    // The run of sidesteps under way: how many, and how far the point was when it began.
    int stuckCount_ = 0;
    float stuckDistance_ = 0;
    engine::Vec2 stuckPoint_;
    bool pushing_ = false;
};

}  // namespace game
