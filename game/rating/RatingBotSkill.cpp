/*
 * Logs the moment a rating panel comes up, once for each appearance. The step that Skill adds
 * calls Watch and passes the turn on, so it holds up no other step.
 */
#include "game/rating/RatingBotSkill.h"

#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "game/rating/RatingPanel.h"
#include "game/wiring/BotHands.h"

namespace game {

BotSkill RatingBotSkill::Skill() {
    return {"rating", {}, [](BotSkillHooks& hooks) {
                // Shared with the step's lambda, so shown_ lasts from one call to the next.
                auto skill = std::make_shared<RatingBotSkill>();
                hooks.AddStep(kWatchStep, "rating watch", [skill](BotHands& h) {
                    skill->Watch(h);
                    return BotTurn::Pass;
                });
            }};
}

void RatingBotSkill::Watch(BotHands& h) {
    RatingPanel* panel = h.engine().FindFirst<RatingPanel>();
    if (panel && panel != shown_.Get()) {
        char line[96];
        std::snprintf(line, sizeof line, "bot: rating prompt shown at %.1f s", h.now());
        h.Log(line);
    }
    shown_ = panel;
}

}  // namespace game
