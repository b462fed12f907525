/*
 * Lets the bot visit the upgrade panel, spend coins on blade and capacity levels and ask for the
 * blade evolution. Visit sends it there only when something can be bought or evolved, and Work
 * then makes one tap per call, on a tab, a purchase or the close button. Since a tap takes effect
 * later, Buy notes what it expects and SeePurchase compares that with the game state afterwards.
 * Prices and levels come from the same GameManager state and SystemUpgrade formulas that the panel
 * uses.
 */
#include "game/upgrade/UpgradeBotSkill.h"

#include <iterator>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/TuningRegistry.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/ui/kit/PriceButton.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"
#include "game/upgrade/SystemUpgrade.h"
#include "game/upgrade/UpgradeTuning.h"
#include "game/wiring/BotHands.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

namespace {
// The levels the bot buys: the line's tab and its place there.
struct BoughtLine {
    const char* what;
    int tabIndex;
    int line;
};
// The order matters twice: CheapestUpgrade returns an index into this list, and of two equal
// prices the earlier entry wins. The delivery tab has no entry, so the bot leaves it alone.
constexpr BoughtLine kUpgradeLines[] = {
    {"blade spin speed", 0, 0}, {"blade count", 0, 1},      {"blade size", 0, 2},
    {"walking speed", 1, 0},    {"storage capacity", 1, 1},
};
// Seconds before an evolution advert that did not come is asked for again.
constexpr double kEvolveRetry = 30;

// Blade levels start at entry 1, because entry 0 counts evolutions; capacity levels start at 0.
int& LevelOf(const BoughtLine& l) {
    return l.tabIndex == 0 ? GameManager::levelUpgradeBlade[l.line + 1] : GameManager::levelUpgradeCapacity[l.line];
}

int CapOf(const UpgradeTuning& t, const BoughtLine& l) {
    return l.tabIndex == 0 ? t.maxLevelUpBlade : t.maxLevelUpCapacity;
}

int PriceOf(const UpgradeTuning& t, const BoughtLine& l) {
    return l.tabIndex == 0 ? SystemUpgrade::PriceBlade(t, l.line) : SystemUpgrade::PriceCapacity(t, l.line);
}

// The blade tab shows the evolution instead of its lines; the bot does not evolve (it takes an
// advert watched to the end).
bool EvolveShown() {
    // Has to agree with SystemUpgrade::CheckEvolve, or the bot would look for lines the panel has
    // hidden. One line still at level 4 is enough to say no.
    for (int i = 1; i <= 3; ++i)
        if (GameManager::levelUpgradeBlade[i] <= SystemUpgrade::kEvolveFromLevel) return false;
    return GameManager::levelUpgradeBlade[0] < SystemUpgrade::kMaxEvolve;
}
}  // namespace

BotSkill UpgradeBotSkill::Skill() {
    return {"upgrade", {kGoal}, [](BotSkillHooks& hooks) {
                // One object is shared by all the callbacks, so a purchase noted by Work is still
                // known when SeePurchase runs.
                auto skill = std::make_shared<UpgradeBotSkill>();
                hooks.AddErrand(kErrand, "upgrade visit", [skill](BotHands& h) { return skill->Visit(h); });
                hooks.AddErrand(kLeaveErrand, "upgrade before leaving",
                                [skill](BotHands& h) { return h.load().exitShown && skill->Visit(h); });
                hooks.AtPanels([skill](BotHands& h) { skill->SeePurchase(h); });
                BotPanel panel;
                panel.place = kPanelPlace;
                panel.name = "upgrade";
                panel.goal = kGoal;
                panel.open = [](engine::Engine& e) -> engine::Component* {
                    auto* u = e.FindFirst<SystemUpgrade>();
                    // A panel that is sliding out counts as not open, since its buttons no longer
                    // respond.
                    return u && !u->closing() ? u : nullptr;
                };
                panel.holds = [](const engine::GameObject& o) {
                    return o.GetComponentInParent<SystemUpgrade>() != nullptr;
                };
                panel.work = [skill](BotHands& h, engine::Component& p) {
                    // The cast relies on the component being the one that open returned.
                    skill->Work(h, static_cast<SystemUpgrade&>(p));
                };
                hooks.AddPanel(std::move(panel));
            }};
}

// Stays away during the two guided tutorial steps and while the player is full. The walk is
// requested last, once there is known to be something to do.
bool UpgradeBotSkill::Visit(BotHands& h) const {
    PlayerController* player = h.player();
    const bool guided =
        GameManager::tutorial == TutorialStep::kDeliverQuest || GameManager::tutorial == TutorialStep::kSell;
    if (!player || guided || player->isFull) return false;
    return (CheapestUpgrade(h) >= 0 || WantsEvolve(h)) && h.Visit(kGoal, "Upgrade");
}

// A negative time means no advert has been asked for yet. After asking at second 100, the bot asks
// again only once the clock is past 130.
bool UpgradeBotSkill::WantsEvolve(const BotHands& h) const {
    // An advert that did not come is not asked for again at once.
    return h.options().buysUpgrades && EvolveShown() && (evolveAskedAt_ < 0 || h.now() - evolveAskedAt_ > kEvolveRetry);
}

// With 250 coins and prices of 300, 200 and 200, the first is too dear, the second is taken and
// the third does not beat it, so the result is 1.
int UpgradeBotSkill::CheapestUpgrade(const BotHands& h) const {
    if (!h.options().buysUpgrades) return -1;
    const UpgradeTuning& tuning = Tuning<UpgradeTuning>();
    int best = -1, bestPrice = 0;
    const bool evolve = EvolveShown();
    for (int i = 0; i < static_cast<int>(std::size(kUpgradeLines)); ++i) {
        const BoughtLine& l = kUpgradeLines[i];
        // The evolve view stands in place of the blade lines, so there is nothing to tap for them.
        if (l.tabIndex == 0 && evolve) continue;
        if (LevelOf(l) >= CapOf(tuning, l)) continue;
        int price = PriceOf(tuning, l);
        if (price > GameManager::totalCoin || (best >= 0 && price >= bestPrice)) continue;
        best = i;
        bestPrice = price;
    }
    return best;
}

void UpgradeBotSkill::SeePurchase(BotHands& h) {
    // A purchase lands in the game state on the tap's release.
    if (!buying_.empty()) {
        // The names in the list are distinct, so at most one entry matches.
        for (const BoughtLine& l : kUpgradeLines)
            if (buying_ == l.what && LevelOf(l) > buyingLevel_) {
                h.Log("bot: bought " + buying_ + " level " + std::to_string(LevelOf(l)) + " for " +
                      std::to_string(buyingPrice_) + " coins");
                h.Spent(buyingPrice_);
            }
        // Cleared whether or not the level rose: a coin purchase gets a single look, and a tap
        // that bought nothing is forgotten.
        buying_.clear();
    }
    // Unlike a coin purchase, this stays pending until the level rises, because the advert takes
    // time to finish.
    if (evolvingFrom_ >= 0 && GameManager::levelUpgradeBlade[0] > evolvingFrom_) {
        h.Log("bot: bought blade evolution level " + std::to_string(GameManager::levelUpgradeBlade[0]) +
              " for an advert");
        evolvingFrom_ = -1;
    }
}

// Closes the panel only when Buy found nothing to tap; after a tap it stays open for the next
// call.
void UpgradeBotSkill::Work(BotHands& h, SystemUpgrade& panel) {
    if (!Buy(h, panel))
        if (auto* close = BotView::ButtonNamed(panel.gameObject(), "Close")) h.Tap(*close);
}

// The empty result means the caller may go on. A value means it should stop for now, with false
// when the tab could not be tapped.
std::optional<bool> UpgradeBotSkill::ShowTab(BotHands& h, TabStrip& tabs, int id) {
    if (tabs.selected() == id) return std::nullopt;
    engine::Button* tab = id < static_cast<int>(tabs.buttonAll.size()) ? tabs.buttonAll[id].Get() : nullptr;
    if (!tab || !tab->IsPressable()) return false;
    h.Tap(*tab);
    return true;
}

bool UpgradeBotSkill::Buy(BotHands& h, SystemUpgrade& panel) {
    TabStrip* tabs = panel.tabs.Get();
    if (!tabs) return false;
    // Every blade line past its evolution level: the blades evolve, for an advert, before anything
    // else is bought.
    if (WantsEvolve(h)) {
        // Tests whether there is a result, not whether it is true: a tab that cannot be pressed
        // also ends this attempt, with false.
        if (std::optional<bool> tapped = ShowTab(h, *tabs, 0)) return *tapped;
        engine::GameObject* view = panel.upgradeEvolve.Get();
        if (engine::Button* evolve =
                view && view->activeInHierarchy() ? BotView::ButtonNamed(*view, "EvolveButton") : nullptr) {
            // Starts the retry wait. Until it is over WantsEvolve is false, so the following calls
            // go on to the capacity lines, the blade lines being skipped while the evolution is
            // offered.
            evolveAskedAt_ = h.now();
            evolvingFrom_ = GameManager::levelUpgradeBlade[0];
            h.Tap(*evolve);
            return true;
        }
    }
    int best = CheapestUpgrade(h);
    if (best < 0) return false;
    const BoughtLine& l = kUpgradeLines[best];
    if (std::optional<bool> tapped = ShowTab(h, *tabs, l.tabIndex)) return *tapped;
    const auto& lines = l.tabIndex == 0 ? panel.lineBlade : panel.lineCapacity;
    UpgradeLine* line = l.line < static_cast<int>(lines.size()) ? lines[l.line].Get() : nullptr;
    engine::Button* buy = line && line->buy ? line->buy->button.Get() : nullptr;
    // Drawn while the coins were short: the line offers only its advert until the tab is drawn again.
    if (!buy || !buy->IsPressable()) return false;
    // Noted before the tap, so that the level stored is the one before the purchase and any rise
    // can be recognised.
    buying_ = l.what;
    buyingLevel_ = LevelOf(l);
    // Worked out from the registered tuning, while the panel charges its own stored price; the
    // logged sum is right as long as both use the same numbers.
    buyingPrice_ = PriceOf(Tuning<UpgradeTuning>(), l);
    h.Tap(*buy);
    return true;
}

}  // namespace game
