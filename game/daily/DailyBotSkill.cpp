/*
 * Gives the bot one step that works the open calendar. The step passes the turn on while a tap is
 * under way or no calendar is found; otherwise it goes through the saved box states and taps the
 * first box in state 1.
 */
#include "game/daily/DailyBotSkill.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/daily/DailyReward.h"
#include "game/wiring/BotHands.h"

namespace game {

BotSkill DailyBotSkill::Skill() {
    return {"daily", {}, [](BotSkillHooks& hooks) { hooks.AddStep(kPanelStep, "daily reward", &Collect); }};
}

BotTurn DailyBotSkill::Collect(BotHands& h) {
    if (h.tapping()) return BotTurn::Pass;
    DailyReward* daily = h.engine().FindFirst<DailyReward>();
    if (!daily) return BotTurn::Pass;
    // The calendar waits under whatever covers it; no panel under it is worked meanwhile.
    if (h.Covered(*daily)) return BotTurn::Leave;
    // Both lengths bound the walk, since the saved states and the panel's buttons are filled
    // separately. With states 2, 1, 1 box 1 is tapped and box 2 waits for a later turn.
    for (size_t i = 0; i < GameManager::bonusDailyRewards.size() && i < daily->boxBonus.size(); ++i)
        if (GameManager::bonusDailyRewards[i] == 1)
            if (engine::Button* box = daily->boxBonus[i].Get()) return h.Tap(*box) ? BotTurn::Hold : BotTurn::Leave;
    return BotTurn::Leave;
}

}  // namespace game
