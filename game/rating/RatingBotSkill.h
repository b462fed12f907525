#pragma once

// What the bot notes of the rating prompt: the moment it comes up ("bot: rating prompt shown at
// ... s"). Its answer needs no skill: "Later" is one of the buttons the bot taps away.

#include "engine/core/Handle.h"
#include "game/wiring/BotSkill.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

class BotHands;
class RatingPanel;

class RatingBotSkill {
  public:
    // Before every other step, so a frame another step holds still sees it come.
    static constexpr int kWatchStep = 10;

    static BotSkill Skill();

    void Watch(BotHands& hands);

  private:
    engine::Handle<RatingPanel> shown_;
};

}  // namespace game
