/*
 * Teaches the bot the factory as one goal with two parts: an errand that walks there when a visit
 * pays, and a panel handler that sells or closes once the panel is open. The errand decides from
 * the saved state in GameManager and the clock, so no panel has to exist. It shares its arithmetic
 * with the panel through SystemFactory::StoredNow.
 */
#include "game/factory/FactoryBotSkill.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Clock.h"
#include "engine/ui/Button.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/TuningRegistry.h"
#include "game/factory/FactoryTuning.h"
#include "game/factory/SystemFactory.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/wiring/BotHands.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

namespace {
// The factory is worth the walk once its store holds this share of its limit.
constexpr float kFactoryShare = 0.3f;
}  // namespace

BotSkill FactoryBotSkill::Skill() {
    return {"factory", {kGoal}, [](BotSkillHooks& hooks) {
                hooks.AddErrand(kErrand, "factory visit", [](BotHands& h) { return Visit(h); });
                BotPanel panel;
                panel.place = kPanelPlace;
                panel.name = "factory";
                panel.goal = kGoal;
                panel.open = [](engine::Engine& e) -> engine::Component* {
                    auto* f = e.FindFirst<SystemFactory>();
                    // A panel already sliding out counts as not open, since its sell handler would
                    // ignore the tap.
                    return f && !f->closing() ? f : nullptr;
                };
                panel.holds = [](const engine::GameObject& o) {
                    return o.GetComponentInParent<SystemFactory>() != nullptr;
                };
                panel.work = [](BotHands& h, engine::Component& p) { Work(h, static_cast<SystemFactory&>(p)); };
                hooks.AddPanel(std::move(panel));
            }};
}

bool FactoryBotSkill::Visit(BotHands& h) {
    PlayerController* player = h.player();
    const bool guided =
        GameManager::tutorial == TutorialStep::kDeliverQuest || GameManager::tutorial == TutorialStep::kSell;
    // A full player or either tutorial step above holds the errand back before the store is worked
    // out.
    if (!player || guided || player->isFull) return false;
    return WorthAVisit(h) && h.Visit(kGoal, "Factory");
}

bool FactoryBotSkill::WorthAVisit(BotHands& h) {
    if (GameManager::key_stage < DataGame::_levelUnlockFactory) return false;
    // A factory never opened makes nothing: the first visit starts it.
    if (!GameManager::saveTimeMakeProduct) return true;
    auto* clock = h.engine().GetService<engine::Clock>();
    if (!clock) return false;
    const FactoryTuning& tuning = Tuning<FactoryTuning>();
    engine::LocalDateTime now = clock->Now();
    // The clock gives seconds and milliseconds apart; StoredNow wants them joined as unix
    // milliseconds.
    int stored = SystemFactory::StoredNow(tuning, now.unixSeconds * 1000 + now.millisecond);
    int limit = GameManager::maxProduct + GameManager::levelUpgradeFactory[3] * tuning.upCapacityFactory;
    // With a limit of 200 a store of 50 is left alone and one of 70 is worth the walk. The test
    // for more than zero keeps an empty store from passing when the limit is zero or less.
    return stored > 0 && static_cast<float>(stored) >= kFactoryShare * static_cast<float>(limit);
}

void FactoryBotSkill::Work(BotHands& h, SystemFactory& panel) {
    if (GameManager::amountProduct > 0)
        if (engine::Button* sell = BotView::ButtonNamed(panel.gameObject(), "Sell")) {
            // Logged before the tap, because a sale sets amountProduct to zero and recomputes both
            // prices.
            h.Log("bot: sold " + std::to_string(GameManager::amountProduct) + " factory products for " +
                  std::to_string(panel.priceSell + panel.priceSellPercent) + " coins");
            h.Tap(*sell);
            // No tap on Close after a sale: OnclickSell closes the panel itself.
            return;
        }
    if (engine::Button* close = BotView::ButtonNamed(panel.gameObject(), "Close")) h.Tap(*close);
}

}  // namespace game
