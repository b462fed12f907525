/*
 * Makes the bot walk to the shop and spend gems or advert points there. Skill() hands out
 * callbacks that share one ShopBotSkill, so they all work on the same visited_ flag. Visit walks
 * to the area while CanBuy finds something payable, See sets the flag once the panel exists, and a
 * new scene clears it. Buy presses at most one button a call and works out its next press from the
 * panel's current state, so a purchase takes several calls.
 */
#include "game/shop/ShopBotSkill.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/TuningRegistry.h"
#include "game/player/PlayerController.h"
#include "game/shop/ShopTuning.h"
#include "game/shop/SystemShop.h"
#include "game/ui/kit/PriceButton.h"
#include "game/ui/kit/TabStrip.h"
#include "game/wiring/BotHands.h"

namespace game {

namespace {
// The shop's back button from a skin's detail.
constexpr const char* kBackButton = "Back";
}  // namespace

BotSkill ShopBotSkill::Skill() {
    return {"shop", {kGoal}, [](BotSkillHooks& hooks) {
                // Held by shared pointer: the callbacks run after this function has returned and
                // keep the skill alive between them.
                auto skill = std::make_shared<ShopBotSkill>();
                hooks.AddStep(kSeenStep, "shop seen", [skill](BotHands& h) {
                    skill->See(h);
                    return BotTurn::Pass;
                });
                hooks.AddStep(kPanelStep, "shop", [skill](BotHands& h) { return skill->Buy(h); });
                hooks.AddErrand(kErrand, "shop visit", [skill](BotHands& h) { return skill->Visit(h); });
                hooks.OnNewScene([skill](BotHands&) { skill->NewScene(); });
            }};
}

void ShopBotSkill::See(BotHands& h) {
    // Set even when the shop was opened by something other than Visit, which then makes no trip of
    // its own in this scene.
    if (h.engine().FindFirst<SystemShop>()) visited_ = true;
}

bool ShopBotSkill::CanBuy() {
    if (GameManager::key_stage < DataGame::_levelUnlockShop) return false;
    const ShopTuning& prices = Tuning<ShopTuning>();
    // Bounded by both lists, as their lengths may differ. A negative price means the skin is not
    // for sale.
    for (size_t id = 0; id < GameManager::levelSkin.size() && id < prices.priceUnlock.size(); ++id)
        if (GameManager::levelSkin[id] < 1 && prices.priceUnlock[id] >= 0 &&
            GameManager::totalGem >= prices.priceUnlock[id])
            return true;
    // Either currency is enough: with priceEffect 500 and maxUnlockEff 10, a player with 20 gems
    // and 10 points can pay.
    bool pays = GameManager::totalGem >= prices.priceEffect || GameManager::totalWatchAds >= prices.maxUnlockEff;
    for (int owned : GameManager::levelEffect)
        if (owned < 1 && pays) return true;
    return false;
}

bool ShopBotSkill::Visit(BotHands& h) {
    PlayerController* player = h.player();
    if (!player || visited_ || !CanBuy()) return false;
    engine::GameObject* area = h.Tagged("Shop");
    if (!area || h.Blocked(area->transform().position().xy())) return false;
    engine::Vec2 at = player->transform().position().xy();
    engine::Vec2 to = area->transform().position().xy();
    h.WalkTo(to, kGoal);
    // Standing in the area already, it does not open again: let it be.
    if ((to - at).Length() < BotView::kArrived) visited_ = true;
    return true;
}

BotTurn ShopBotSkill::Buy(BotHands& h) {
    if (h.tapping()) return BotTurn::Pass;
    engine::Engine& engine = h.engine();
    SystemShop* shop = engine.FindFirst<SystemShop>();
    if (!shop || shop->closing() || h.Covered(*shop)) return BotTurn::Pass;
    auto tapped = [&h](engine::Button& b) { return h.Tap(b) ? BotTurn::Hold : BotTurn::Pass; };
    auto shown = [](const engine::Handle<engine::GameObject>& o) { return o.Get() && o->activeInHierarchy(); };
    auto buttonOf = [](const engine::Handle<engine::GameObject>& o) {
        return o.Get() ? o->GetComponent<engine::Button>() : nullptr;
    };
    // Gives the tab's button only while it still has to be pressed. Null means that the page is
    // already chosen, or that there is no such tab, and the caller goes on to the page itself.
    auto tab = [&](int id) -> engine::Button* {
        TabStrip* strip = shop->tabs.Get();
        engine::Button* b =
            strip && id < static_cast<int>(strip->buttonAll.size()) ? strip->buttonAll[id].Get() : nullptr;
        // The chosen tab is the one that cannot be pressed.
        return b && b->interactable() ? b : nullptr;
    };

    // The cheapest skin for sale that the gems pay for.
    int skin = -1;
    for (int id = 0; id < static_cast<int>(GameManager::levelSkin.size()); ++id) {
        // A skin without a price entry counts as -1 and is skipped, which also keeps the index
        // into priceUnlock below in range.
        int price = id < static_cast<int>(shop->priceUnlock.size()) ? shop->priceUnlock[id] : -1;
        if (GameManager::levelSkin[id] >= 1 || price < 0 || GameManager::totalGem < price) continue;
        // Strictly cheaper, so the lowest id wins a tie: payable prices of 300, 200 and 200 for
        // ids 1, 2 and 3 give skin 2.
        if (skin < 0 || price < shop->priceUnlock[skin]) skin = id;
    }
    // The presses come in order over several calls: the skins tab, the skin's cell in the list,
    // then the price button in its detail. When the detail is open but cannot sell this skin, Back
    // returns to the list first.
    if (skin >= 0) {
        if (engine::Button* b = tab(0)) return tapped(*b);
        bool detail = shop->systemPickAndUpgrade.size() > 1 && shown(shop->systemPickAndUpgrade[1]);
        if (detail && shop->idSkin == skin && shown(shop->buttonUpgrade))
            if (PriceButton* price = shop->priceUpgradeButton.Get())
                if (engine::Button* b = price->button.Get()) return tapped(*b);
        if (detail)
            for (engine::Button* b : engine.FindAll<engine::Button>())
                if (b->gameObject().name() == kBackButton && b->IsPressable()) return tapped(*b);
        if (skin < static_cast<int>(shop->transBtnAll.size()))
            if (auto* t = shop->transBtnAll[skin].Get())
                if (auto* b = t->gameObject().GetComponent<engine::Button>()) return tapped(*b);
        // A payable skin holds back the effects even when none of its buttons can be pressed now.
        return BotTurn::Pass;
    }

    // Else an effect, with advert points first, then gems.
    for (size_t i = 0; i < GameManager::levelEffect.size(); ++i) {
        if (GameManager::levelEffect[i] >= 1) continue;
        bool points = GameManager::totalWatchAds >= shop->maxUnlockEff;
        // Points and price are the same for each effect, so if the first one not owned cannot be
        // paid, neither can a later one.
        if (!points && GameManager::totalGem < shop->priceEffect) return BotTurn::Pass;
        if (engine::Button* b = tab(1)) return tapped(*b);
        const auto& buttons = points ? shop->buttonUnlockEffect : shop->buttonBuyEffect;
        if (i < buttons.size())
            if (engine::Button* b = buttonOf(buttons[i])) return tapped(*b);
        return BotTurn::Pass;
    }
    return BotTurn::Pass;
}

}  // namespace game
