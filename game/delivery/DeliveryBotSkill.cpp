/*
 * Teaches the bot to deal with the hiring panel when it comes up on a walk. Skill registers a
 * BotPanel whose callbacks find the panel, tell which objects belong to it and pass it to Work.
 * Work then makes one tap: the quest farmer's free hire, or else the close button.
 */
#include "game/delivery/DeliveryBotSkill.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/delivery/SystemDelivery.h"
#include "game/player/TutorialStep.h"
#include "game/wiring/BotHands.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

BotSkill DeliveryBotSkill::Skill() {
    return {"delivery", {}, [](BotSkillHooks& hooks) {
                BotPanel panel;
                panel.place = kPanelPlace;
                panel.name = "delivery";
                // Walked into on the way: the time stays the walk's.
                panel.open = [](engine::Engine& e) -> engine::Component* {
                    // A panel already sliding out counts as not open, so Work does not press its
                    // buttons again.
                    auto* d = e.FindFirst<SystemDelivery>();
                    return d && !d->closing() ? d : nullptr;
                };
                panel.holds = [](const engine::GameObject& o) {
                    return o.GetComponentInParent<SystemDelivery>() != nullptr;
                };
                // The cast relies on open returning nothing but a SystemDelivery.
                panel.work = [](BotHands& h, engine::Component& p) { Work(h, static_cast<SystemDelivery&>(p)); };
                hooks.AddPanel(std::move(panel));
            }};
}

void DeliveryBotSkill::Work(BotHands& h, SystemDelivery& panel) {
    // The tutorial wants the walk to the board and the shop.
    engine::Button* free = GameManager::tutorial >= TutorialStep::kDone && panel.idDelivery == 1
                               ? BotView::ButtonNamed(panel.gameObject(), "FreeHire")
                               : nullptr;
    // One tap is enough here: the free hire closes the panel by itself, so the return skips the
    // close button.
    if (free) {
        h.Log(std::string("bot: hired the ") + (panel.idDelivery == 0 ? "selling" : "quest") + " farmer (free)");
        h.Tap(*free);
        return;
    }
    if (engine::Button* close = BotView::ButtonNamed(panel.gameObject(), "Close")) h.Tap(*close);
}

}  // namespace game
