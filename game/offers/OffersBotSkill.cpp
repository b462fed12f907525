/*
 * Lets the bot answer an open boss reward offer by pressing its decline button. The step passes
 * while a tap is under way or no offer exists, and leaves the turn when the offer is closing,
 * covered or has no button to press.
 */
#include "game/offers/OffersBotSkill.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/offers/SystemWatchReward.h"
#include "game/wiring/BotHands.h"

namespace game {

BotSkill OffersBotSkill::Skill() {
    return {"offers", {}, [](BotSkillHooks& hooks) {
                hooks.AddStep(kPanelStep, "boss reward", &TakeBossReward);
                hooks.ClosesWith(kDeclineButton);
            }};
}

BotTurn OffersBotSkill::TakeBossReward(BotHands& h) {
    if (h.tapping()) return BotTurn::Pass;
    engine::Engine& engine = h.engine();
    SystemWatchReward* offer = engine.FindFirst<SystemWatchReward>();
    if (!offer) return BotTurn::Pass;
    if (offer->closing() || h.Covered(*offer)) return BotTurn::Leave;
    // The button must belong to this very offer, since the search runs over the buttons of the
    // whole engine.
    for (engine::Button* b : engine.FindAll<engine::Button>())
        if (b->gameObject().name() == kDeclineButton && b->IsPressable() &&
            b->gameObject().GetComponentInParent<SystemWatchReward>() == offer)
            return h.Tap(*b) ? BotTurn::Hold : BotTurn::Leave;
    return BotTurn::Leave;
}

}  // namespace game
