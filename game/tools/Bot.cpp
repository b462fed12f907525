#include "game/tools/Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Clock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/DesktopAdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/boost/BoosterDrop.h"
#include "game/boost/SystemBooster.h"
#include "game/boss/BossController.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/TuningRegistry.h"
#include "game/daily/DailyReward.h"
#include "game/delivery/SystemDelivery.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/economy/UnlockBridge.h"
#include "game/factory/FactoryTuning.h"
#include "game/factory/SystemFactory.h"
#include "game/harvest/FruitController.h"
#include "game/offers/SystemWatchReward.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/shop/ShopTuning.h"
#include "game/shop/SystemShop.h"
#include "game/ui/kit/CentredPanel.h"
#include "game/ui/kit/KitPanel.h"
#include "game/ui/kit/PriceButton.h"
#include "game/ui/kit/SlidePanel.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"
#include "game/upgrade/SystemUpgrade.h"
#include "game/upgrade/UpgradeTuning.h"
#include "game/wiring/GameplayContext.h"
#include "game/zombie/ZombieController.h"

namespace game {

namespace {
constexpr const char* kGameplayScene = "GamePlay";
// Closer than this the player stands on its point.
constexpr float kArrived = 0.3f;
// Less headway than this in a check period counts as stuck.
constexpr float kHeadway = 0.25f;
constexpr double kCheckSeconds = 1.0;
constexpr double kSidestepSeconds = 0.7;
// Sidesteps in a row keep to one side, each longer than the last, so a long wall is walked round
// rather than rocked against; a side that is blocked too, or after this many, the other is tried. Coming this much
// nearer the point ends the run.
constexpr int kSidestepsOneWay = 5;
constexpr int kSidestepMaxFactor = 4;
constexpr float kGainedGround = 1.5f;
// A target that has not fallen in this long is given up for another.
constexpr double kTargetSeconds = 8.0;
// Long enough for wood in flight to land at the bridge.
constexpr double kSettleSeconds = 3.0;
// Buttons that take an overlay away, and how long a tap holds.
constexpr const char* kCloseButton = "Close";
constexpr const char* kLaterButton = "Later";
constexpr int kTapFrames = 2;
// The shop's back button from a skin's detail.
constexpr const char* kBackButton = "Back";
// The boss reward offer's button that takes the reward without an advert.
constexpr const char* kDeclineButton = "LoseIt";
// A crop closer than this to the way is cut on the way past; each counts as this much more walk.
constexpr float kCropReach = 1.8f;
constexpr float kCropPenalty = 4.0f;
// A boss this close is fought (about a screen away; the arrow shows where); a zombie this close is
// cut on the way.
constexpr float kBossReach = 14.0f;
constexpr float kZombieReach = 3.0f;
// The boss's body stands above its feet: the ring is aimed at its middle.
constexpr float kBossBody = 1.2f;
// A crop the quests need no more of counts as this much more walk.
constexpr float kSurplusPenalty = 3.0f;

// The levels the bot buys in the upgrade hut: the line's tab and its place there.
struct BoughtLine {
    const char* what;
    int tabIndex;
    int line;
};
constexpr BoughtLine kUpgradeLines[] = {
    {"blade spin speed", 0, 0}, {"blade count", 0, 1},      {"blade size", 0, 2},
    {"walking speed", 1, 0},    {"storage capacity", 1, 1},
};
// A panel is given this long to slide in before the bot presses on it.
constexpr double kPanelSettle = 0.6;
// Seconds before an evolution advert that did not come is asked for again.
constexpr double kEvolveRetry = 30;
// Standing at a place this long without its panel opening gives the visit up for a while.
constexpr double kVisitWait = 2.0;
constexpr double kVisitRetry = 20.0;
// The factory is worth the walk once its store holds this share of its limit.
constexpr float kFactoryShare = 0.3f;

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
    for (int i = 1; i <= 3; ++i)
        if (GameManager::levelUpgradeBlade[i] <= SystemUpgrade::kEvolveFromLevel) return false;
    return GameManager::levelUpgradeBlade[0] < SystemUpgrade::kMaxEvolve;
}

bool InWorkedPanel(const engine::GameObject& o) {
    return o.GetComponentInParent<SystemUpgrade>() || o.GetComponentInParent<SystemDelivery>() ||
           o.GetComponentInParent<SystemFactory>();
}
// Booster boxes closer than this are worth the detour; one not reached in this long is left.
constexpr float kBoxReach = 5.0f;
constexpr double kBoxSeconds = 6.0;
// Between two asks for the coin boost when the first brought no advert.
constexpr double kCoinAskSeconds = 30.0;
constexpr const char* kCoinBoostButton = "BonusCoin";
// A moment to read an offer (and for it to slide in) before answering, and before the next answer
// when the last one did nothing (no advert ready).
constexpr double kOfferSeconds = 1.0;

engine::DesktopAdvertService* DesktopAds(engine::Engine& engine) {
    return dynamic_cast<engine::DesktopAdvertService*>(engine.GetService<engine::AdvertService>());
}
// The river's bridge stands shut between the two points: a walk there ends at the water.
bool AcrossShutBridge(engine::Engine& engine, engine::Vec2 from, engine::Vec2 to) {
    UnlockBridge* bridge = engine.FindFirst<UnlockBridge>();
    if (!bridge || GameManager::isUnlockBridge != 0) return false;
    float y = bridge->transform().position().y;
    return (to.y - y) * (from.y - y) <= 0;
}

// A rewarded advert on screen that has not paid yet: its close button would forfeit the reward.
bool RewardPending(engine::Engine& engine) {
    auto* ads = DesktopAds(engine);
    return ads && ads->IsShowing() && ads->SecondsLeft() > 0;
}

engine::Button* ButtonNamed(engine::GameObject& root, const std::string& name) {
    if (auto* b = root.GetComponent<engine::Button>(); b && root.name() == name && b->IsPressable()) return b;
    for (engine::Transform* child : root.transform().children())
        if (engine::Button* b = ButtonNamed(child->gameObject(), name)) return b;
    return nullptr;
}

std::string SpentText(const std::array<double, Bot::kGoals>& seconds) {
    std::string out;
    for (int g = 0; g < Bot::kGoals; ++g) {
        if (seconds[g] < 0.05) continue;
        char part[48];
        std::snprintf(part, sizeof part, "%s%s %.0f s", out.empty() ? "" : ", ",
                      Bot::GoalName(static_cast<Bot::Goal>(g)), seconds[g]);
        out += part;
    }
    return out;
}

// The tutorial's step that asks for a full storage before the first delivery, and the one after it
// that sends the player to sell the rest.
constexpr int kTutorialFill = 1;
constexpr int kTutorialSell = 2;

float DistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    engine::Vec2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}

engine::Canvas* CanvasOf(engine::Button& b) {
    engine::Canvas* canvas = nullptr;
    for (engine::Transform* t = &b.transform(); t && !canvas; t = t->parent())
        canvas = t->gameObject().GetComponent<engine::Canvas>();
    return canvas;
}

}  // namespace

engine::GameObject* Bot::FindTagged(engine::Engine& engine, const std::string& tag, TaggedLookup& cache) {
    if (engine::GameObject* o = cache.object.Get(); o && !o->IsDestroyQueued() && o->activeInHierarchy() &&
                                                    o->CompareTag(tag) && &o->scene() == &engine.activeScene())
        return o;
    if (cache.searched && cache.version == engine.structureVersion()) return nullptr;
    cache = {};
    for (auto& o : engine.activeScene().objects())
        if (!o->IsDestroyQueued() && o->activeInHierarchy() && o->CompareTag(tag)) {
            cache.object = o.get();
            break;
        }
    cache.version = engine.structureVersion();
    cache.searched = true;
    return cache.object.Get();
}

Bot* Bot::Install(engine::Engine& engine) {
    if (auto* b = engine.GetSystem<Bot>()) return b;
    lastRunWins.clear();
    lastRunBoosts = 0;
    Bot* bot = engine.AddSystem<Bot>();
    // The designers' prices, read as the panels read them.
    bot->upgradeTuning_ = std::make_shared<UpgradeTuning>(Tuning<UpgradeTuning>());
    bot->factoryTuning_ = std::make_shared<FactoryTuning>(Tuning<FactoryTuning>());
    return bot;
}

const char* Bot::GoalName(Goal goal) {
    switch (goal) {
        case Goal::Harvest:
            return "harvest";
        case Goal::Deliver:
            return "deliver";
        case Goal::Sell:
            return "sell";
        case Goal::Wood:
            return "wood";
        case Goal::Bridge:
            return "bridge";
        case Goal::Exit:
            return "exit";
        case Goal::Boss:
            return "boss";
        case Goal::Zombie:
            return "zombie";
        case Goal::Upgrade:
            return "upgrade";
        case Goal::Factory:
            return "factory";
        case Goal::Box:
            return "box";
        case Goal::Shop:
            return "shop";
        default:
            return "none";
    }
}

void Bot::Input(engine::Engine& engine) {
    auto* input = engine.GetSystem<engine::InputSystem>();
    if (!input) return;
    now_ = engine.time().unscaledTime;
    if (lastFrame_ >= 0 && lastStage_ >= 0) {
        goalSeconds_[static_cast<int>(goal_)] += now_ - lastFrame_;
        if (tracking_) bossSeconds_ += now_ - lastFrame_;
        if (engine.FindFirst<KitPanel>()) panelSeconds_ += now_ - lastFrame_;
    }
    lastFrame_ = now_;
    // Counted from the first gameplay scene, once any designers' set-up has been applied.
    if (lastStage_ >= 0 && GameManager::stage > lastStage_) {
        wins_.push_back({lastStage_, now_, goalSeconds_, bossSeconds_, goldZombies_, gemZombies_, panelSeconds_});
        panelSeconds_ = 0;
        lastRunWins = wins_;
        engine::Log::Info("bot: won stage " + std::to_string(lastStage_) + " at " + std::to_string(now_) + " s (" +
                          SpentText(goalSeconds_) + "; earned " +
                          std::to_string(GameManager::totalCoin - stageCoins_ + stageSpent_) + " coins, spent " +
                          std::to_string(stageSpent_) + ")");
        stageCoins_ = GameManager::totalCoin;
        stageSpent_ = 0;
        goalSeconds_ = {};
        bossSeconds_ = 0;
        goldZombies_ = gemZombies_ = 0;
        lastStage_ = GameManager::stage;
    }
    if (tapFrames_ == 0 && TakeOffer(engine, *input)) return;
    if (engine.FindFirst<SystemShop>()) shopVisited_ = true;
    if (tapFrames_ <= 0 && CloseStackedPanel(engine, *input)) return;
    if (tapFrames_ <= 0 && UsePanels(engine, *input)) return;
    if (TapAway(engine, *input)) return;
    // Watching a rewarded advert, it keeps its hands off the game.
    if (RewardPending(engine)) {
        Release(*input);
        return;
    }
    if (UsePanel(engine, *input)) return;
    PlayerController* player = GameplayContext::CurrentPlayer();
    if (engine.activeScene().name() != kGameplayScene || !player) {
        Release(*input);
        player_.Reset();
        goal_ = Goal::None;
        return;
    }
    if (player_.Get() != player) {
        // A new scene: start the plan afresh.
        if (quitAtStage >= 0 && GameManager::stage >= quitAtStage) {
            Release(*input);
            engine.Quit();
            return;
        }
        player_ = player;
        if (lastStage_ < 0) {
            lastStage_ = GameManager::stage;
            stageCoins_ = GameManager::totalCoin;
        }
        target_.Reset();
        stranded_ = false;
        strandedSince_ = -1;
        lastPos_ = player->transform().position().xy();
        lastCheck_ = now_;
        sidestepUntil_ = -1;
        stuckCount_ = 0;
        shopVisited_ = false;
    }
    WatchFights(engine);
    Plan(engine, *player);
    if (goal_ == Goal::Boss) bossFought_ += engine.time().unscaledDeltaTime;
    if (AskCoinBoost(engine, *input)) return;
    Steer(engine, *input, player->transform().position().xy());
}

void Bot::Plan(engine::Engine& engine, PlayerController& player) {
    engine::Vec2 at = player.transform().position().xy();
    goal_ = Goal::None;

    if (BoosterDrop* box = takeBoosts ? BoxInReach(engine, at) : nullptr) {
        goal_ = Goal::Box;
        point_ = box->transform().position().xy() + engine::Vec2{0, 0.45f};
        return;
    }

    auto* context = GameplayContext::Current();
    engine::GameObject* exit = context ? context->exit.Get() : nullptr;
    const bool exitShown = exit && exit->activeInHierarchy();
    // The stage is done once the exit shows: no more fights then; nor with the blades put away for
    // a full storage.
    if (!exitShown && !player.isFull && Fight(at)) return;
    if (exitShown) {
        UnlockBridge* bridge = engine.FindFirst<UnlockBridge>();
        if (bridge && GameManager::isUnlockBridge == 0 && !player.isFull) {
            int owed = bridge->requiredWood - GameManager::woodOpenBridge;
            engine::Vec2 b = bridge->transform().position().xy();
            if (GameManager::totalWood >= owed) {
                goal_ = Goal::Bridge;
                // Into the near bank's edge of the bridge: its solid stand-in stops the player there.
                point_ = b;
                return;
            }
            if (FruitController* tree = NearestTarget(engine, at, true, b, true)) {
                goal_ = Goal::Wood;
                point_ = tree->transform().position().xy();
                return;
            }
            // No tree left on this bank: pay what there is.
            if (GameManager::totalWood > 0) {
                goal_ = Goal::Bridge;
                point_ = b;
                return;
            }
            // Nothing left to pay with: the way to the exit stays shut for this scene.
            // Said once the last wood handed over has landed.
            if (strandedSince_ < 0) strandedSince_ = now_;
            if (!stranded_ && now_ - strandedSince_ > kSettleSeconds) {
                stranded_ = true;
                engine::Log::Warning("bot: the bridge needs " + std::to_string(owed) +
                                     " more wood and no tree is left on this bank");
            }
            return;
        }
        if (!bridge || GameManager::isUnlockBridge != 0) {
            goal_ = Goal::Exit;
            point_ = exit->transform().position().xy();
            return;
        }
    }

    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    bool needMore = false, carryUseful = false, carryAny = false, delivered = !rows.empty();
    for (size_t i = 0; i < rows.size() && i < GameManager::numberQuest.size(); ++i) {
        int carried = i < GameManager::totalFruit.size() ? GameManager::totalFruit[i] : 0;
        int open = rows[i].amountRequired - GameManager::numberQuest[i];
        if (carried > 0) carryAny = true;
        if (open > 0 && carried > 0) carryUseful = true;
        if (open - carried > 0) needMore = true;
        if (open > 0 || exitShown) delivered = false;
    }
    // The tutorial asks for a full storage first, then a sale of what the board did not take.
    if (GameManager::tutorial == kTutorialFill && !player.isFull) needMore = true;
    engine::GameObject* board = FindTagged(engine, "Quest", board_);
    engine::GameObject* shop = FindTagged(engine, "Sell", shop_);
    if (GameManager::tutorial == kTutorialSell && carryAny && shop) {
        goal_ = Goal::Sell;
        point_ = shop->transform().position().xy();
        return;
    }
    // Every row delivered yet no exit (a save reloaded so): a visit to the board looks again.
    if ((carryUseful || delivered || (GameManager::tutorial == kTutorialFill && player.isFull)) && board &&
        (player.isFull || !needMore)) {
        goal_ = Goal::Deliver;
        point_ = board->transform().position().xy();
        // The quest farmer takes the load as the board does, once hired (or while his first hire is
        // free): the nearer of the two.
        FarmerQuest* farmer = engine.FindFirst<FarmerQuest>();
        bool hireable = GameManager::deliveryQuest != 0 || GameManager::firstTimeDelivery[1] == 0;
        if (farmer && hireable && !farmer->IsWalking() && GameManager::tutorial >= TutorialStep::kDone && carryUseful) {
            engine::Vec2 f = farmer->transform().position().xy();
            if ((f - at).Length() < (point_ - at).Length()) point_ = f;
        }
        return;
    }
    // What the board has no more use for would fill the storage again at once: sold first.
    const bool surplus =
        carryAny && !carryUseful && static_cast<float>(GameManager::totalPointFruit) * 2 >= player.maxPointFruit;
    if (carryAny && shop && (player.isFull || !needMore || surplus)) {
        goal_ = Goal::Sell;
        point_ = shop->transform().position().xy();
        return;
    }
    // Between loads: the upgrade hut when a level can be paid, the factory when its store is worth it.
    const bool guided = GameManager::tutorial == kTutorialFill || GameManager::tutorial == kTutorialSell;
    if (!guided && !player.isFull) {
        if ((CheapestUpgrade() >= 0 || WantsEvolve()) && Visit(engine, Goal::Upgrade, "Upgrade", at)) return;
        if (FactoryWorthAVisit(engine) && Visit(engine, Goal::Factory, "Factory", at)) return;
    }
    if (!shopVisited_ && CanBuyInShop())
        if (engine::GameObject* area = FindTagged(engine, "Shop", skinShop_);
            area && !AcrossShutBridge(engine, at, area->transform().position().xy())) {
            goal_ = Goal::Shop;
            point_ = area->transform().position().xy();
            // Standing in the area already, it does not open again: let it be.
            if ((point_ - at).Length() < kArrived) shopVisited_ = true;
            return;
        }
    if (needMore) {
        UnlockBridge* bridge = engine.FindFirst<UnlockBridge>();
        engine::Vec2 b = bridge ? bridge->transform().position().xy() : engine::Vec2{};
        if (FruitController* crop = NearestTarget(engine, at, false, b, bridge != nullptr)) {
            goal_ = Goal::Harvest;
            point_ = crop->transform().position().xy();
        }
    }
}

bool Bot::CanBuyInShop() const {
    if (GameManager::key_stage < DataGame::_levelUnlockShop) return false;
    const ShopTuning& prices = Tuning<ShopTuning>();
    for (size_t id = 0; id < GameManager::levelSkin.size() && id < prices.priceUnlock.size(); ++id)
        if (GameManager::levelSkin[id] < 1 && prices.priceUnlock[id] >= 0 &&
            GameManager::totalGem >= prices.priceUnlock[id])
            return true;
    bool pays = GameManager::totalGem >= prices.priceEffect || GameManager::totalWatchAds >= prices.maxUnlockEff;
    for (int owned : GameManager::levelEffect)
        if (owned < 1 && pays) return true;
    return false;
}

FruitController* Bot::NearestTarget(engine::Engine& engine, engine::Vec2 from, bool wood, engine::Vec2 bridge,
                                    bool hasBridge) {
    PlayerController* player = GameplayContext::CurrentPlayer();
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    auto wanted = [&](const FruitController& f) {
        if (f.isThuHoach) return false;
        if (wood) {
            if (f.typeFruit < FruitController::kFirstWood || dynamic_cast<const ZombieController*>(&f)) return false;
            // Only the trees on the player's bank of the river.
            if (hasBridge && (f.transform().position().y - bridge.y) * (from.y - bridge.y) <= 0) return false;
            return true;
        }
        if (f.typeFruit >= FruitController::kFirstWood || !player) return false;
        for (size_t i = 0; i < rows.size() && i < player->idFruit.size() && i < GameManager::numberQuest.size(); ++i) {
            if (player->idFruit[i] != f.typeFruit) continue;
            if (GameManager::tutorial == kTutorialFill) return true;
            if (rows[i].amountRequired - GameManager::numberQuest[i] > 0) return true;
        }
        return false;
    };
    // A crop of a row the load already covers is only worth cutting when it stands near: what the
    // board does not take is sold.
    auto covered = [&](const FruitController& f) {
        for (size_t i = 0; i < rows.size() && i < player->idFruit.size() && i < GameManager::numberQuest.size(); ++i) {
            if (player->idFruit[i] != f.typeFruit) continue;
            int carried = i < GameManager::totalFruit.size() ? GameManager::totalFruit[i] : 0;
            return rows[i].amountRequired - GameManager::numberQuest[i] - carried <= 0;
        }
        return false;
    };
    // Keep the current target while it stands, so two equal ones do not take turns.
    if (auto* t = target_.Get();
        t && t->gameObject().activeInHierarchy() && wanted(*t) && now_ - targetSince_ < kTargetSeconds)
        return t;
    FruitController* previous = target_.Get();
    FruitController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    std::vector<FruitController*> all = engine.FindAll<FruitController>();
    // Standing crops near the way there that the quests do not want: the blade ring would cut them
    // and fill the storage with what can only be sold.
    std::vector<engine::Vec2> unwanted;
    if (wood)
        for (FruitController* f : all)
            if (!f->isThuHoach && f->typeFruit < FruitController::kFirstWood)
                unwanted.push_back(f->transform().position().xy());
    for (FruitController* f : all) {
        if (!wanted(*f)) continue;
        engine::Vec2 to = f->transform().position().xy();
        float d = (to - from).Length();
        for (engine::Vec2 c : unwanted)
            if (DistanceToSegment(c, from, to) < kCropReach) d += kCropPenalty;
        // One given up is the last choice.
        if (f == previous) d += 100;
        if (!wood && GameManager::tutorial != kTutorialFill && covered(*f)) d += kSurplusPenalty;
        if (d < bestDistance) {
            bestDistance = d;
            best = f;
        }
    }
    target_ = best;
    targetSince_ = now_;
    return best;
}

bool Bot::Fight(engine::Vec2 at) {
    if (auto* boss = boss_.Get(); boss && !boss->IsDead() && !boss->isDisAppear) {
        engine::Vec2 b = boss->transform().position().xy() + engine::Vec2{0, kBossBody};
        if ((b - at).Length() < kBossReach) {
            goal_ = Goal::Boss;
            point_ = b;
            return true;
        }
    }
    ZombieController* nearest = nullptr;
    float best = kZombieReach;
    for (ZombieController* z : zombies_) {
        if (z->isDeath) continue;
        float d = (z->transform().position().xy() - at).Length();
        if (d < best) {
            best = d;
            nearest = z;
        }
    }
    if (!nearest) return false;
    goal_ = Goal::Zombie;
    point_ = nearest->transform().position().xy();
    return true;
}

void Bot::WatchFights(engine::Engine& engine) {
    char line[160];
    BossController* boss = engine.FindFirst<BossController>();
    if (boss_.Get() != boss || (tracking_ && !boss)) {
        if (tracking_) {
            const char* how = bossDead_ ? "killed" : bossLeaving_ ? "escaped" : "left with the stage";
            std::snprintf(line, sizeof line, "bot: boss %s at %.1f s (on the field %.1f s, fought %.1f s)", how, now_,
                          now_ - bossSince_, bossFought_);
            engine::Log::Info(line);
        }
        boss_ = boss;
        tracking_ = boss != nullptr;
        bossSince_ = now_;
        bossFought_ = 0;
        bossDead_ = bossLeaving_ = false;
        if (boss) {
            std::snprintf(line, sizeof line, "bot: boss came at %.1f s", now_);
            engine::Log::Info(line);
        }
    }
    if (boss) {
        bossDead_ = boss->IsDead();
        bossLeaving_ = boss->isDisAppear;
    }
    zombies_ = engine.FindAll<ZombieController>();
    std::vector<engine::Handle<ZombieController>> up;
    for (ZombieController* z : zombies_)
        if (!z->isDeath) up.emplace_back(z);
    for (auto& h : zombiesUp_)
        if (auto* z = h.Get(); z && z->isDeath) {
            ++(z->isGem ? gemZombies_ : goldZombies_);
            std::snprintf(line, sizeof line, "bot: %s zombie killed at %.1f s", z->isGem ? "gem" : "gold", now_);
            engine::Log::Info(line);
        }
    zombiesUp_ = std::move(up);
}

void Bot::Steer(engine::Engine&, engine::InputSystem& input, engine::Vec2 from) {
    if (goal_ == Goal::None) {
        Release(input);
        return;
    }
    engine::Vec2 to = point_ - from;
    if (to.Length() < kArrived && goal_ == Goal::Harvest) {
        Release(input);
        lastPos_ = from;
        lastCheck_ = now_;
        return;
    }
    if (now_ - lastCheck_ >= kCheckSeconds) {
        float left = to.Length();
        if (stuckCount_ > 0 &&
            ((point_ - stuckPoint_).Length() > kGainedGround || left < stuckDistance_ - kGainedGround))
            stuckCount_ = 0;
        const bool moved = (from - lastPos_).Length() >= kHeadway;
        if (!moved && now_ < sidestepUntil_) {
            // Blocked sideways too (a corner, the map's edge): the other side from here on.
            sidestepSide_ = -sidestepSide_;
        } else if (!moved) {
            if (stuckCount_ == 0) {
                stuckDistance_ = left;
                stuckPoint_ = point_;
            } else if (stuckCount_ % kSidestepsOneWay == 0) {
                sidestepSide_ = -sidestepSide_;
            }
            ++stuckCount_;
            sidestepUntil_ = now_ + kSidestepSeconds * std::min(stuckCount_, kSidestepMaxFactor);
        }
        lastPos_ = from;
        lastCheck_ = now_;
    }
    engine::Vec2 dir = to.Length() > 0 ? to.Normalized() : engine::Vec2{0, 1};
    if (now_ < sidestepUntil_) dir = engine::Vec2{-dir.y, dir.x} * static_cast<float>(sidestepSide_);
    input.InjectLeftStick(dir);
    pushing_ = true;
}

bool Bot::TapAway(engine::Engine& engine, engine::InputSystem& input) {
    if (tapFrames_ > 0) {
        if (--tapFrames_ == 0) input.InjectPointer(engine::PointerPhase::Up, tapAt_.x, tapAt_.y);
        return true;
    }
    // What covers the rest comes first: an advert over a panel is closed before the panel.
    engine::Button* top = nullptr;
    int topOrder = std::numeric_limits<int>::min();
    for (engine::Button* b : engine.FindAll<engine::Button>()) {
        const std::string& name = b->gameObject().name();
        if ((name != kCloseButton && name != kLaterButton) || !b->IsPressable()) continue;
        // The panels the bot works it closes itself when it is done with them; booster offers are
        // answered on their own; a rewarded advert is watched to its reward.
        if (InWorkedPanel(b->gameObject())) continue;
        if (b->gameObject().GetComponentInParent<BoosterOffer>()) continue;
        if (name == kCloseButton && RewardPending(engine)) continue;
        engine::Canvas* canvas = CanvasOf(*b);
        if (canvas && canvas->sortingOrder > topOrder) {
            top = b;
            topOrder = canvas->sortingOrder;
        }
    }
    return top && Tap(input, *top);
}

bool Bot::CloseStackedPanel(engine::Engine& engine, engine::InputSystem& input) {
    // An advert over them goes first (TapAway closes it once it has paid).
    if (auto* ads = DesktopAds(engine); ads && ads->IsShowing()) return false;
    int count = 0;
    for (KitPanel* p : engine.FindAll<KitPanel>()) count += p->closing() ? 0 : 1;
    if (count < 2) return false;
    KitPanel* top = nullptr;
    std::vector<engine::Graphic*> graphics;
    auto canvases = engine::Canvas::InDrawOrder(engine);
    for (auto ci = canvases.rbegin(); ci != canvases.rend() && !top; ++ci) {
        graphics.clear();
        (*ci)->CollectGraphics(graphics);
        for (auto gi = graphics.rbegin(); gi != graphics.rend() && !top; ++gi)
            if (KitPanel* p = (*gi)->gameObject().GetComponentInParent<KitPanel>(); p && !p->closing()) top = p;
    }
    // A booster offer is answered on its own.
    if (!top || top->gameObject().GetComponentInParent<BoosterOffer>()) return false;
    if (auto* s = dynamic_cast<SlidePanel*>(top); s && !s->AtRest()) return true;
    for (const char* name : {kCloseButton, kLaterButton, kDeclineButton})
        if (engine::Button* b = ButtonNamed(top->gameObject(), name)) return Tap(input, *b);
    return false;
}

bool Bot::Tap(engine::InputSystem& input, engine::Button& b) {
    auto* rect = b.gameObject().GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = CanvasOf(b);
    if (!rect || !canvas || !b.IsPressable()) return false;
    engine::Rect r = rect->CanvasRect();
    tapAt_ = canvas->CanvasToScreen().Apply({r.x + r.w / 2, r.y + r.h / 2});
    Release(input);
    input.InjectPointer(engine::PointerPhase::Down, tapAt_.x, tapAt_.y);
    tapFrames_ = kTapFrames;
    return true;
}

bool Bot::UsePanels(engine::Engine& engine, engine::InputSystem& input) {
    // An overlay above the panel (an advert, the rating prompt) takes the taps: it is closed first.
    auto covered = [&engine](engine::Component& panel) {
        engine::Canvas* own = nullptr;
        for (engine::Transform* t = &panel.transform(); t && !own; t = t->parent())
            own = t->gameObject().GetComponent<engine::Canvas>();
        for (engine::Button* b : engine.FindAll<engine::Button>()) {
            const std::string& name = b->gameObject().name();
            if ((name != kCloseButton && name != kLaterButton) || !b->IsPressable()) continue;
            engine::Canvas* c = CanvasOf(*b);
            if (c && own && c->sortingOrder > own->sortingOrder) return true;
        }
        return false;
    };

    // A panel on its way in moves under the finger: wait until it rests.
    for (SlidePanel* p : engine.FindAll<SlidePanel>()) {
        if (!p->rectTrans.Get() || p->closing()) continue;
        if (covered(*p)) return false;
        if (!p->AtRest()) {
            Release(input);
            return true;
        }
    }
    for (CentredPanel* p : engine.FindAll<CentredPanel>())
        if (auto* b = p->board.Get(); b && !p->closing() && b->localScale().x < 0.999f) {
            if (covered(*p)) return false;
            Release(input);
            return true;
        }

    if (DailyReward* daily = engine.FindFirst<DailyReward>()) {
        if (covered(*daily)) return false;
        for (size_t i = 0; i < GameManager::bonusDailyRewards.size() && i < daily->boxBonus.size(); ++i)
            if (GameManager::bonusDailyRewards[i] == 1)
                if (engine::Button* box = daily->boxBonus[i].Get()) return Tap(input, *box);
        return false;
    }

    // The boss's reward: taken as it is, without the advert's wait.
    if (SystemWatchReward* offer = engine.FindFirst<SystemWatchReward>()) {
        if (offer->closing() || covered(*offer)) return false;
        for (engine::Button* b : engine.FindAll<engine::Button>())
            if (b->gameObject().name() == kDeclineButton && b->IsPressable() &&
                b->gameObject().GetComponentInParent<SystemWatchReward>() == offer)
                return Tap(input, *b);
        return false;
    }

    SystemShop* shop = engine.FindFirst<SystemShop>();
    if (!shop || shop->closing() || covered(*shop)) return false;
    auto shown = [](const engine::Handle<engine::GameObject>& o) { return o.Get() && o->activeInHierarchy(); };
    auto buttonOf = [](const engine::Handle<engine::GameObject>& o) {
        return o.Get() ? o->GetComponent<engine::Button>() : nullptr;
    };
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
        int price = id < static_cast<int>(shop->priceUnlock.size()) ? shop->priceUnlock[id] : -1;
        if (GameManager::levelSkin[id] >= 1 || price < 0 || GameManager::totalGem < price) continue;
        if (skin < 0 || price < shop->priceUnlock[skin]) skin = id;
    }
    if (skin >= 0) {
        if (engine::Button* b = tab(0)) return Tap(input, *b);
        bool detail = shop->systemPickAndUpgrade.size() > 1 && shown(shop->systemPickAndUpgrade[1]);
        if (detail && shop->idSkin == skin && shown(shop->buttonUpgrade))
            if (PriceButton* price = shop->priceUpgradeButton.Get())
                if (engine::Button* b = price->button.Get()) return Tap(input, *b);
        if (detail)
            for (engine::Button* b : engine.FindAll<engine::Button>())
                if (b->gameObject().name() == kBackButton && b->IsPressable()) return Tap(input, *b);
        if (skin < static_cast<int>(shop->transBtnAll.size()))
            if (auto* t = shop->transBtnAll[skin].Get())
                if (auto* b = t->gameObject().GetComponent<engine::Button>()) return Tap(input, *b);
        return false;
    }

    // Else an effect, with advert points first, then gems.
    for (size_t i = 0; i < GameManager::levelEffect.size(); ++i) {
        if (GameManager::levelEffect[i] >= 1) continue;
        bool points = GameManager::totalWatchAds >= shop->maxUnlockEff;
        if (!points && GameManager::totalGem < shop->priceEffect) return false;
        if (engine::Button* b = tab(1)) return Tap(input, *b);
        const auto& buttons = points ? shop->buttonUnlockEffect : shop->buttonBuyEffect;
        if (i < buttons.size())
            if (engine::Button* b = buttonOf(buttons[i])) return Tap(input, *b);
        return false;
    }
    return false;
}

BoosterDrop* Bot::BoxInReach(engine::Engine& engine, engine::Vec2 from) {
    if (auto* b = box_.Get(); b && now_ - boxSince_ > kBoxSeconds) {
        declined_.push_back(&b->gameObject());
        box_.Reset();
    }
    std::erase_if(declined_, [](const engine::Handle<engine::GameObject>& h) { return !h.Get(); });
    BoosterDrop* best = nullptr;
    float bestDistance = kBoxReach;
    for (BoosterDrop* b : engine.FindAll<BoosterDrop>()) {
        auto* box = b->box.Get();
        if (!box || !box->HasFixtures()) continue;
        bool given = std::any_of(declined_.begin(), declined_.end(), [b](const engine::Handle<engine::GameObject>& h) {
            return h.Get() == &b->gameObject();
        });
        if (given) continue;
        float d = (b->transform().position().xy() - from).Length();
        if (d < bestDistance) {
            bestDistance = d;
            best = b;
        }
    }
    if (best != box_.Get()) {
        box_ = best;
        boxSince_ = now_;
    }
    return best;
}

bool Bot::TakeOffer(engine::Engine& engine, engine::InputSystem& input) {
    BoosterOffer* offer = engine.FindFirst<BoosterOffer>();
    if (!offer) {
        // The last offer has gone: taken if its box went with it.
        if (offer_.Get() == nullptr && offerAnswers_ > 0) {
            if (!offerBox_.Get()) {
                ++lastRunBoosts;
                engine::Log::Info("bot: took " + offerWhat_ + " (" + offerAnswer_ + ") at " + std::to_string(now_) +
                                  " s");
            }
            offerAnswers_ = 0;
        }
        return false;
    }
    // An advert over the offer is seen to first; the game under it may stand still meanwhile.
    if (auto* ads = DesktopAds(engine); ads && ads->IsShowing()) return false;
    Release(input);
    if (offer_.Get() != offer) {
        offer_ = offer;
        offerBox_ = offer->objectBooster;
        offerAnswers_ = 0;
        offerSince_ = now_;
        offerWhat_ =
            (dynamic_cast<SystemBooster*>(offer) ? "booster " : "skin box ") + std::to_string(offer->idBooster);
    }
    if (offer->closing() || now_ - offerSince_ < kOfferSeconds) return true;
    const char* answer = nullptr;
    auto* booster = dynamic_cast<SystemBooster*>(offer);
    if (!takeBoosts)
        answer = nullptr;
    else if (booster && ButtonNamed(offer->gameObject(), "Use"))
        answer = "Use";
    else if (offerAnswers_ == 0)
        answer = "WatchVideo";
    else if (booster && offerAnswers_ == 1 && GameManager::totalGem >= booster->priceGem)
        answer = "UseGem";
    engine::Button* button = answer ? ButtonNamed(offer->gameObject(), answer) : nullptr;
    if (!button) {
        // Nothing it can pay with: the box stays where it lies, and the bot does not walk back to it.
        declined_.push_back(offer->objectBooster);
        button = ButtonNamed(offer->gameObject(), kCloseButton);
    }
    if (button) Tap(input, *button);
    offerAnswer_ = button ? button->gameObject().name() : "";
    ++offerAnswers_;
    offerSince_ = now_;
    return true;
}

bool Bot::AskCoinBoost(engine::Engine& engine, engine::InputSystem& input) {
    if (coinAsked_ && GameManager::isIncreaseCoin) {
        coinAsked_ = false;
        ++lastRunBoosts;
        engine::Log::Info("bot: took the coin boost (BonusCoin) at " + std::to_string(now_) + " s");
    }
    if (!takeBoosts || goal_ != Goal::Sell || GameManager::isIncreaseCoin) return false;
    if (coinAskedAt_ >= 0 && now_ - coinAskedAt_ < kCoinAskSeconds) return false;
    for (engine::Button* b : engine.FindAll<engine::Button>())
        if (b->gameObject().name() == kCoinBoostButton && b->IsPressable()) {
            coinAskedAt_ = now_;
            coinAsked_ = true;
            Tap(input, *b);
            return true;
        }
    return false;
}

bool Bot::Visit(engine::Engine& engine, Goal goal, const char* tag, engine::Vec2 at) {
    if (now_ < visitAgainAt_) return false;
    engine::GameObject* place = FindTagged(engine, tag, visitPlaces_[tag]);
    if (!place) return false;
    engine::Vec2 to = place->transform().position().xy();
    if (AcrossShutBridge(engine, at, to)) return false;
    point_ = to;
    if ((point_ - at).Length() < kArrived * 2) {
        // Standing in it already, so its panel will not open: come back another time.
        if (arrivedAt_ < 0) arrivedAt_ = now_;
        if (now_ - arrivedAt_ > kVisitWait) {
            visitAgainAt_ = now_ + kVisitRetry;
            arrivedAt_ = -1;
            return false;
        }
    } else {
        arrivedAt_ = -1;
    }
    goal_ = goal;
    return true;
}

bool Bot::WantsEvolve() const {
    // An advert that did not come is not asked for again at once.
    return buysUpgrades && EvolveShown() && (evolveAskedAt_ < 0 || now_ - evolveAskedAt_ > kEvolveRetry);
}

int Bot::CheapestUpgrade() const {
    if (!upgradeTuning_ || !buysUpgrades) return -1;
    int best = -1, bestPrice = 0;
    const bool evolve = EvolveShown();
    for (int i = 0; i < static_cast<int>(std::size(kUpgradeLines)); ++i) {
        const BoughtLine& l = kUpgradeLines[i];
        if (l.tabIndex == 0 && evolve) continue;
        if (LevelOf(l) >= CapOf(*upgradeTuning_, l)) continue;
        int price = PriceOf(*upgradeTuning_, l);
        if (price > GameManager::totalCoin || (best >= 0 && price >= bestPrice)) continue;
        best = i;
        bestPrice = price;
    }
    return best;
}

bool Bot::FactoryWorthAVisit(engine::Engine& engine) const {
    if (!factoryTuning_ || GameManager::key_stage < DataGame::_levelUnlockFactory) return false;
    // A factory never opened makes nothing: the first visit starts it.
    if (!GameManager::saveTimeMakeProduct) return true;
    auto* clock = engine.GetService<engine::Clock>();
    if (!clock) return false;
    engine::LocalDateTime now = clock->Now();
    int stored = SystemFactory::StoredNow(*factoryTuning_, now.unixSeconds * 1000 + now.millisecond);
    int limit = GameManager::maxProduct + GameManager::levelUpgradeFactory[3] * factoryTuning_->upCapacityFactory;
    return stored > 0 && static_cast<float>(stored) >= kFactoryShare * static_cast<float>(limit);
}

bool Bot::UsePanel(engine::Engine& engine, engine::InputSystem& input) {
    // A panel sliding out takes no more presses.
    engine::Component* panel = nullptr;
    if (auto* u = engine.FindFirst<SystemUpgrade>(); u && !u->closing()) panel = u;
    if (auto* d = engine.FindFirst<SystemDelivery>(); !panel && d && !d->closing()) panel = d;
    if (auto* f = engine.FindFirst<SystemFactory>(); !panel && f && !f->closing()) panel = f;
    if (!panel) {
        panel_.Reset();
        return false;
    }
    if (panel_.Get() != panel) {
        panel_ = panel;
        panelSince_ = now_;
    }
    Release(input);
    if (dynamic_cast<SystemUpgrade*>(panel)) goal_ = Goal::Upgrade;
    if (dynamic_cast<SystemFactory*>(panel)) goal_ = Goal::Factory;
    // A purchase lands in the game state on the tap's release.
    if (!buying_.empty()) {
        for (const BoughtLine& l : kUpgradeLines)
            if (buying_ == l.what && LevelOf(l) > buyingLevel_) {
                engine::Log::Info("bot: bought " + buying_ + " level " + std::to_string(LevelOf(l)) + " for " +
                                  std::to_string(buyingPrice_) + " coins");
                stageSpent_ += buyingPrice_;
            }
        buying_.clear();
    }
    if (evolvingFrom_ >= 0 && GameManager::levelUpgradeBlade[0] > evolvingFrom_) {
        engine::Log::Info("bot: bought blade evolution level " + std::to_string(GameManager::levelUpgradeBlade[0]) +
                          " for an advert");
        evolvingFrom_ = -1;
    }
    if (now_ - panelSince_ < kPanelSettle) return true;
    if (auto* up = dynamic_cast<SystemUpgrade*>(panel)) {
        if (!UseUpgrade(engine, input, *up))
            if (auto* close = ButtonNamed(up->gameObject(), kCloseButton)) Tap(input, *close);
    } else if (auto* d = dynamic_cast<SystemDelivery*>(panel)) {
        UseDelivery(input, *d);
    } else if (auto* f = dynamic_cast<SystemFactory*>(panel)) {
        UseFactory(input, *f);
    }
    return true;
}

std::optional<bool> Bot::ShowTab(engine::InputSystem& input, TabStrip& tabs, int id) {
    if (tabs.selected() == id) return std::nullopt;
    engine::Button* tab = id < static_cast<int>(tabs.buttonAll.size()) ? tabs.buttonAll[id].Get() : nullptr;
    if (!tab || !tab->IsPressable()) return false;
    Tap(input, *tab);
    return true;
}

bool Bot::UseUpgrade(engine::Engine&, engine::InputSystem& input, SystemUpgrade& panel) {
    TabStrip* tabs = panel.tabs.Get();
    if (!tabs) return false;
    // Every blade line past level 4: the blades evolve, for an advert, before anything else is bought.
    if (WantsEvolve()) {
        if (std::optional<bool> tapped = ShowTab(input, *tabs, 0)) return *tapped;
        engine::GameObject* view = panel.upgradeEvolve.Get();
        if (engine::Button* evolve = view && view->activeInHierarchy() ? ButtonNamed(*view, "EvolveButton") : nullptr) {
            evolveAskedAt_ = now_;
            evolvingFrom_ = GameManager::levelUpgradeBlade[0];
            Tap(input, *evolve);
            return true;
        }
    }
    int best = CheapestUpgrade();
    if (best < 0) return false;
    const BoughtLine& l = kUpgradeLines[best];
    if (std::optional<bool> tapped = ShowTab(input, *tabs, l.tabIndex)) return *tapped;
    const auto& lines = l.tabIndex == 0 ? panel.lineBlade : panel.lineCapacity;
    UpgradeLine* line = l.line < static_cast<int>(lines.size()) ? lines[l.line].Get() : nullptr;
    engine::Button* buy = line && line->buy ? line->buy->button.Get() : nullptr;
    // Drawn while the coins were short: the line offers only its advert until the tab is drawn again.
    if (!buy || !buy->IsPressable()) return false;
    buying_ = l.what;
    buyingLevel_ = LevelOf(l);
    buyingPrice_ = PriceOf(*upgradeTuning_, l);
    Tap(input, *buy);
    return true;
}

void Bot::UseDelivery(engine::InputSystem& input, SystemDelivery& panel) {
    // The tutorial wants the walk to the board and the shop.
    // A hired selling farmer sells every load that touches him, what the quests need as well, and he
    // stands on the way: the bot hires only the quest farmer.
    engine::Button* free = GameManager::tutorial >= TutorialStep::kDone && panel.idDelivery == 1
                               ? ButtonNamed(panel.gameObject(), "FreeHire")
                               : nullptr;
    if (free) {
        engine::Log::Info(std::string("bot: hired the ") + (panel.idDelivery == 0 ? "selling" : "quest") +
                          " farmer (free)");
        Tap(input, *free);
        return;
    }
    if (engine::Button* close = ButtonNamed(panel.gameObject(), kCloseButton)) Tap(input, *close);
}

void Bot::UseFactory(engine::InputSystem& input, SystemFactory& panel) {
    if (GameManager::amountProduct > 0)
        if (engine::Button* sell = ButtonNamed(panel.gameObject(), "Sell")) {
            engine::Log::Info("bot: sold " + std::to_string(GameManager::amountProduct) + " factory products for " +
                              std::to_string(panel.priceSell + panel.priceSellPercent) + " coins");
            Tap(input, *sell);
            return;
        }
    if (engine::Button* close = ButtonNamed(panel.gameObject(), kCloseButton)) Tap(input, *close);
}

void Bot::Release(engine::InputSystem& input) {
    if (!pushing_) return;
    input.InjectLeftStick({0, 0});
    pushing_ = false;
}

}  // namespace game
