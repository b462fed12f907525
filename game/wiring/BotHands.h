#pragma once

// What a bot skill's steps and errands may do with the bot's hands: the bot keeps the stick, the
// finger, the goal's time and the log; a skill only says what it wants.

#include <string>

#include "engine/core/Math.h"
#include "game/wiring/BotSkill.h"
#include "game/wiring/BotView.h"

namespace engine {
class Button;
}

namespace game {

class BotHands : public BotView {
  public:
    // Presses the button where it shows on screen, as a finger would; the finger lifts a couple of
    // frames later. False when it cannot be pressed.
    virtual bool Tap(engine::Button& button) = 0;
    // Lets go of the stick.
    virtual void Release() = 0;
    // Walks to the point, its time counted as the goal's.
    virtual void WalkTo(engine::Vec2 point, const BotGoal& goal) = 0;
    // Walks into the place tagged `tag` for its panel, as the goal, unless the way there is shut or a
    // visit came to nothing a moment ago (the player stood in it already, so it did not open). True
    // when it walks there.
    virtual bool Visit(const BotGoal& goal, const std::string& tag) = 0;
    // A line of the bot's log ("bot: ..."), and a warning.
    virtual void Log(const std::string& line) = 0;
    virtual void Warn(const std::string& line) = 0;
    // Coins the bot spent, for the stage's line.
    virtual void Spent(int coins) = 0;
    // Adds to a count kept for the stage's record and for the run ("boss seconds", "boosts").
    virtual void Tally(const std::string& what, double amount) = 0;
};

}  // namespace game
