/*
 * Drives a play-through as an engine system: Input reads the clock, books the time since the last
 * frame, then runs the hooks' steps until one holds the frame. A goal and a target point carry the
 * decision from Plan to Steer, which turns them into stick movement; taps go through the same
 * input system and span several frames. Plan reads the player without a null check, so EnterScene
 * must have passed earlier in the frame. Stage records start at the first gameplay scene and roll
 * over in CountWin.
 */
#include "game/tools/Bot.h"

#include <cstdio>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/DesktopAdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/harvest/FruitController.h"
#include "game/player/PlayerController.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
constexpr const char* kGameplayScene = "GamePlay";
// Buttons that take an overlay away, and how long a tap holds.
constexpr const char* kCloseButton = "Close";
constexpr const char* kLaterButton = "Later";
constexpr int kTapFrames = 2;
// A panel is given this long to slide in before the bot presses on it.
constexpr double kPanelSettle = 0.6;
// Standing at a place this long without its panel opening gives the visit up for a while.
constexpr double kVisitWait = 2.0;
constexpr double kVisitRetry = 20.0;

// Gives null when there is no advert service or it is of another kind; AdvertShowing and
// RewardPending then answer false.
engine::DesktopAdvertService* DesktopAds(engine::Engine& engine) {
    return dynamic_cast<engine::DesktopAdvertService*>(engine.GetService<engine::AdvertService>());
}

// Climbs from the component's own object through its parents and stops at the nearest canvas; null
// when none is found.
engine::Canvas* CanvasOf(const engine::Component& c) {
    engine::Canvas* canvas = nullptr;
    for (engine::Transform* t = &c.transform(); t && !canvas; t = t->parent())
        canvas = t->gameObject().GetComponent<engine::Canvas>();
    return canvas;
}

// Matches only these two names. Closing names added by the skills go into closers_ for the skills
// to use, and TapAway does not press them.
bool ClosesAnOverlay(const engine::Button& b) {
    const std::string& name = b.gameObject().name();
    return (name == kCloseButton || name == kLaterButton) && b.IsPressable();
}
}  // namespace

// Looks the name up with find, so asking for something that was not counted gives 0 and adds no
// entry.
double Bot::Win::Tally(const std::string& what) const {
    auto it = tallies.find(what);
    return it == tallies.end() ? 0 : it->second;
}

double Bot::LastRunTally(const std::string& what) {
    auto it = lastRunTallies.find(what);
    return it == lastRunTallies.end() ? 0 : it->second;
}

// A second call on the same engine returns the bot already there and leaves its records alone;
// only a new bot clears the static results of the run before.
Bot* Bot::Install(engine::Engine& engine) {
    if (auto* b = engine.GetSystem<Bot>()) return b;
    lastRunWins.clear();
    lastRunTallies.clear();
    Bot* bot = engine.AddSystem<Bot>();
    bot->engine_ = &engine;
    bot->Join();
    return bot;
}

// The steps capture this and are kept in hooks_, a member, so they go when the bot goes. Each
// step's place, not the order of these calls, is meant to say when it runs.
void Bot::Join() {
    hooks_.AddOwnStep(BotPlace::kOverlays, "overlays",
                      [this](BotHands&) { return TapAway() ? BotTurn::Hold : BotTurn::Pass; });
    hooks_.AddOwnStep(BotPlace::kAdvertWatched, "advert watched", [this](BotHands&) {
        // Watching a rewarded advert, it keeps its hands off the game.
        if (!RewardPending()) return BotTurn::Pass;
        Release();
        return BotTurn::Hold;
    });
    hooks_.AddOwnStep(BotPlace::kWorkedPanels, "worked panels",
                      [this](BotHands&) { return UsePanel() ? BotTurn::Hold : BotTurn::Pass; });
    hooks_.AddOwnStep(BotPlace::kScene, "scene", [this](BotHands&) { return EnterScene(); });
    hooks_.AddOwnStep(BotPlace::kPlan, "plan", [this](BotHands&) {
        Plan();
        return BotTurn::Pass;
    });
    hooks_.AddOwnStep(BotPlace::kSteer, "steer", [this](BotHands&) {
        Steer();
        return BotTurn::Pass;
    });
    // The bot's own names go in first, and emplace keeps an existing entry, so a skill that reuses
    // a place number does not rename it.
    goalNames_ = {{kNone.place, kNone.name}, {kHarvest.place, kHarvest.name}};
    for (const Feature& f : Features::All())
        for (const BotSkill& skill : f.botSkills) {
            for (const BotGoal& g : skill.goals) goalNames_.emplace(g.place, g.name);
            if (skill.join) skill.join(hooks_);
        }
    closers_ = {kCloseButton, kLaterButton};
    closers_.insert(closers_.end(), hooks_.closers().begin(), hooks_.closers().end());
}

const char* Bot::GoalName(int place) const {
    auto it = goalNames_.find(place);
    return it == goalNames_.end() ? kNone.name : it->second;
}

// Without an input system the frame ends here, which is why the steps below may use input_ without
// checking it.
void Bot::Input(engine::Engine& engine) {
    input_ = engine.GetSystem<engine::InputSystem>();
    if (!input_) return;
    now_ = engine.time().unscaledTime;
    options_ = {takeBoosts, buysUpgrades};
    // The elapsed time belongs to the goal chosen last frame, so it is booked before the steps
    // choose a new one. Both tests skip the first frame and the time before the first gameplay
    // scene.
    if (lastFrame_ >= 0 && lastStage_ >= 0) {
        const double seconds = now_ - lastFrame_;
        goalSeconds_[goal_] += seconds;
        for (const auto& counted : hooks_.frame()) counted(*this, seconds);
    }
    lastFrame_ = now_;
    // Counted from the first gameplay scene, once any designers' set-up has been applied.
    if (lastStage_ >= 0 && GameManager::stage > lastStage_) CountWin();
    WatchOverlays();
    RunSteps();
    WatchStall();
}

void Bot::WatchStall() {
    if (lastStage_ < 0) return;
    // The default headway_ has stage -1 and goal -1, so the first gameplay frame differs from it
    // and starts the clock.
    Headway seen{GameManager::stage, GameManager::totalCoin, GameManager::totalFruit, goal_};
    if (!(seen == headway_)) {
        headway_ = std::move(seen);
        headwaySince_ = now_;
        stallLogged_ = false;
        return;
    }
    // After the error is logged, the bot stays quiet until something in Headway changes, which
    // also clears the flag.
    if (stallLogged_ || now_ - headwaySince_ <= kStallSeconds) return;
    stallLogged_ = true;
    char line[160];
    std::snprintf(line, sizeof line, "bot: stalled at stage %d for %.0f s (goal %s, coins %d)", GameManager::stage,
                  now_ - headwaySince_, GoalName(goal_), GameManager::totalCoin);
    engine::Log::Error(line);
}

void Bot::WatchOverlays() {
    // Looked at each frame, so a service that appears or is replaced later still gets a listener,
    // and one already listened to does not get a second.
    if (auto* ads = engine_->GetService<engine::AdvertService>(); ads && ads != listenedAds_) {
        listenedAds_ = ads;
        engine::AdvertListener listener;
        // The service may outlive the bot, so the callback holds only a weak pointer to alive_ and
        // checks it before it touches this.
        listener.displayed = [this, alive = std::weak_ptr<int>(alive_)](const engine::AdInfo&) {
            if (alive.expired()) return;
            char shown[96];
            std::snprintf(shown, sizeof shown, "bot: interstitial shown at %.1f s", engine_->time().unscaledTime);
            Log(shown);
        };
        ads->AddListener(engine::AdFormat::Interstitial, std::move(listener));
    }
}

void Bot::RunSteps() {
    bool leaving = false;
    for (const auto& step : hooks_.steps()) {
        // After a step answers Leave, skill steps are passed over until one of the bot's own steps
        // has run; that step's answer then replaces the flag. With skill A leaving, skill B is
        // skipped, the own step runs and passes, and skill C after it runs again.
        if (leaving && !step.own) continue;
        BotTurn turn = step.run(*this);
        if (turn == BotTurn::Hold) return;
        leaving = turn == BotTurn::Leave;
    }
}

// Runs before the frame's steps, so the seconds just booked fall to the stage that was won. A jump
// of several stages is recorded as one win, under the stage being counted.
void Bot::CountWin() {
    Win win{lastStage_, now_, goalSeconds_, stageTallies_};
    std::string sources;
    for (int i = 0; i < CoinLedger::kSources; ++i) {
        win.coins[i] = CoinLedger::All()[i] - stageSources_[i];
        sources += std::string(", ") + CoinLedger::Name(i) + " " + std::to_string(win.coins[i]);
    }
    // Spending lowers the coin total, so it is added back: from 100 coins to 250 with 300 spent,
    // 450 were earned. The 64-bit start keeps the sum from overflowing an int.
    win.earned = std::int64_t{GameManager::totalCoin} - stageCoins_ + stageSpent_;
    win.spent = stageSpent_;
    wins_.push_back(win);
    lastRunWins = wins_;
    std::string spent;
    for (const auto& [place, seconds] : goalSeconds_) {
        if (seconds < 0.05) continue;
        char part[48];
        std::snprintf(part, sizeof part, "%s%s %.0f s", spent.empty() ? "" : ", ", GoalName(place), seconds);
        spent += part;
    }
    // Each source was added with a leading comma; substr(1) drops the first one and keeps its
    // space after the semicolon.
    Log("bot: won stage " + std::to_string(lastStage_) + " at " + std::to_string(now_) + " s (" + spent + "; earned " +
        std::to_string(win.earned) + " coins, spent " + std::to_string(stageSpent_) + ";" + sources.substr(1) + ")");
    stageCoins_ = GameManager::totalCoin;
    stageSources_ = CoinLedger::All();
    stageSpent_ = 0;
    goalSeconds_.clear();
    stageTallies_.clear();
    lastStage_ = GameManager::stage;
}

// Holding the frame outside gameplay keeps Plan and Steer from running without a player. The goal
// becomes none, so loading time between stages is booked there.
BotTurn Bot::EnterScene() {
    PlayerController* player = GameplayContext::CurrentPlayer();
    if (engine_->activeScene().name() != kGameplayScene || !player) {
        Release();
        player_.Reset();
        goal_ = kNone.place;
        return BotTurn::Hold;
    }
    // The same player means the same scene, so the set-up below runs once for each new player
    // object.
    if (player_.Get() == player) return BotTurn::Pass;
    // A new scene: start the plan afresh.
    if (quitAtStage >= 0 && GameManager::stage >= quitAtStage) {
        Release();
        engine_->Quit();
        return BotTurn::Hold;
    }
    player_ = player;
    // Only the first gameplay scene sets these starting values. Later ones leave them to CountWin,
    // so reloading a stage keeps what was counted so far.
    if (lastStage_ < 0) {
        lastStage_ = GameManager::stage;
        stageCoins_ = GameManager::totalCoin;
        stageSources_ = CoinLedger::All();
    }
    harvest_.Forget();
    stick_.Reset(player->transform().position().xy(), now_);
    for (const auto& fresh : hooks_.newScene()) fresh(*this);
    return BotTurn::Pass;
}

// The goal is cleared each frame and must be claimed again through WalkTo, Visit or a panel's
// goal; if no errand runs and no crop is wanted or found, the player stands still.
void Bot::Plan() {
    PlayerController* player = player_.Get();
    at_ = player->transform().position().xy();
    goal_ = kNone.place;
    auto* context = GameplayContext::Current();
    engine::GameObject* exit = context ? context->exit.Get() : nullptr;
    load_ = BotHarvest::LoadOf(*player, exit && exit->activeInHierarchy());
    for (const auto& errand : hooks_.errands())
        if (errand.run(*this)) return;
    if (load_.needMore)
        if (FruitController* crop = harvest_.Next(*engine_, at_, false, 0, now_, hooks_.passedOver()))
            WalkTo(crop->transform().position().xy(), kHarvest);
}

void Bot::Steer() {
    PlayerController* player = player_.Get();
    if (goal_ == kNone.place || !player) {
        Release();
        return;
    }
    const engine::Vec2 at = player->transform().position().xy();
    // Only this frame's target is bent: point_ keeps the real destination, and the first detour
    // that offers a waypoint wins.
    engine::Vec2 to = point_;
    // A place a skill has walks go round: its waypoint first.
    for (const auto& around : hooks_.detours())
        if (std::optional<engine::Vec2> via = around(*this, at, to)) {
            to = *via;
            break;
        }
    stick_.Steer(*input_, at, to, goal_ == kHarvest.place, now_);
}

void Bot::WalkTo(engine::Vec2 point, const BotGoal& goal) {
    goal_ = goal.place;
    point_ = point;
}

// Measures from the position the last Plan stored, as Blocked does, so both are meant for errands
// called from Plan.
std::optional<engine::Vec2> Bot::NearestTree(float riverY) {
    if (FruitController* tree = harvest_.Next(*engine_, at_, true, riverY, now_, hooks_.passedOver()))
        return tree->transform().position().xy();
    return std::nullopt;
}

bool Bot::Blocked(engine::Vec2 to) {
    for (const auto& shut : hooks_.blocks())
        if (shut(*this, at_, to)) return true;
    return false;
}

// Returns true when it has claimed the goal. Arriving at second 10 keeps the visit going until
// just past 12; it then gives up until about 32. Both timers are shared, so that pause holds back
// visits to other tags too.
bool Bot::Visit(const BotGoal& goal, const std::string& tag) {
    if (now_ < visitAgainAt_) return false;
    engine::GameObject* place = Tagged(tag);
    if (!place) return false;
    engine::Vec2 to = place->transform().position().xy();
    if (Blocked(to)) return false;
    point_ = to;
    if ((point_ - at_).Length() < kArrived * 2) {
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
    goal_ = goal.place;
    return true;
}

engine::GameObject* Bot::Tagged(const std::string& tag) {
    TaggedLookup& cache = tagged_[tag];
    engine::Engine& engine = *engine_;
    // A cached object can be destroyed, switched off, retagged or left in another scene between
    // calls, so it is tested again each time.
    if (engine::GameObject* o = cache.object.Get(); o && !o->IsDestroyQueued() && o->activeInHierarchy() &&
                                                    o->CompareTag(tag) && &o->scene() == &engine.activeScene())
        return o;
    // A failed search is remembered as well: while the structure version stays the same, a missing
    // tag costs no second pass over the scene's objects.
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

bool Bot::AdvertShowing() {
    auto* ads = DesktopAds(*engine_);
    return ads && ads->IsShowing();
}

bool Bot::RewardPending() {
    auto* ads = DesktopAds(*engine_);
    return ads && ads->IsShowing() && ads->SecondsLeft() > 0;
}

// Only a strictly higher sorting order counts, so a panel's own close button does not make it look
// covered.
bool Bot::Covered(const engine::Component& panel) {
    engine::Canvas* own = CanvasOf(panel);
    for (engine::Button* b : engine_->FindAll<engine::Button>()) {
        if (!ClosesAnOverlay(*b)) continue;
        engine::Canvas* c = CanvasOf(*b);
        if (c && own && c->sortingOrder > own->sortingOrder) return true;
    }
    return false;
}

bool Bot::AnsweredBySkill(const engine::GameObject& object) const {
    for (const auto& isPart : hooks_.answered())
        if (isPart(object)) return true;
    return false;
}

bool Bot::InWorkedPanel(const engine::GameObject& object) const {
    for (const BotPanel& p : hooks_.panels())
        if (p.holds && p.holds(object)) return true;
    return false;
}

bool Bot::TapAway() {
    // Finishes any tap, including those begun by skills. With kTapFrames at 2, the press goes down
    // in one frame, the next only counts, and the one after lifts it; returning true keeps later
    // steps idle meanwhile.
    if (tapFrames_ > 0) {
        if (--tapFrames_ == 0) input_->InjectPointer(engine::PointerPhase::Up, tapAt_.x, tapAt_.y);
        return true;
    }
    // What covers the rest comes first: an advert over a panel is closed before the panel.
    engine::Button* top = nullptr;
    // Starting at the lowest int lets a canvas with a negative order win; on equal orders the
    // first button found stays.
    int topOrder = std::numeric_limits<int>::min();
    for (engine::Button* b : engine_->FindAll<engine::Button>()) {
        if (!ClosesAnOverlay(*b)) continue;
        // The panels the bot works it closes itself when it is done with them; the skills answer
        // their own; a rewarded advert is watched to its reward.
        if (InWorkedPanel(b->gameObject()) || AnsweredBySkill(b->gameObject())) continue;
        if (b->gameObject().name() == kCloseButton && RewardPending()) continue;
        engine::Canvas* canvas = CanvasOf(*b);
        if (canvas && canvas->sortingOrder > topOrder) {
            top = b;
            topOrder = canvas->sortingOrder;
        }
    }
    return top && Tap(*top);
}

bool Bot::UsePanel() {
    engine::Component* panel = nullptr;
    const BotPanel* kind = nullptr;
    for (const BotPanel& p : hooks_.panels())
        if ((panel = p.open(*engine_))) {
            kind = &p;
            break;
        }
    // Forgetting the panel when it closes makes the same object wait out the settling time again
    // when it reopens.
    if (!panel) {
        panel_.Reset();
        return false;
    }
    if (panel_.Get() != panel) {
        panel_ = panel;
        panelSince_ = now_;
    }
    // The stick is let go while the panel is still settling too, so the player does not walk out
    // of the area that opened it.
    Release();
    if (kind->goal) goal_ = kind->goal->place;
    for (const auto& seen : hooks_.atPanels()) seen(*this);
    if (now_ - panelSince_ < kPanelSettle) return true;
    kind->work(*this, *panel);
    return true;
}

// Presses the middle of the button, converted from canvas to screen coordinates. True means only
// that the finger is down; TapAway lifts it later, so the button's effect should not be expected
// at once.
bool Bot::Tap(engine::Button& b) {
    auto* rect = b.gameObject().GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = CanvasOf(b);
    if (!rect || !canvas || !b.IsPressable()) return false;
    engine::Rect r = rect->CanvasRect();
    tapAt_ = canvas->CanvasToScreen().Apply({r.x + r.w / 2, r.y + r.h / 2});
    Release();
    input_->InjectPointer(engine::PointerPhase::Down, tapAt_.x, tapAt_.y);
    tapFrames_ = kTapFrames;
    return true;
}

void Bot::Release() { stick_.Release(*input_); }

void Bot::Log(const std::string& line) { engine::Log::Info(line); }

void Bot::Warn(const std::string& line) { engine::Log::Warning(line); }

// Counts twice on purpose: the stage's figure is cleared by CountWin, the run's figure only when a
// new bot is installed.
void Bot::Tally(const std::string& what, double amount) {
    stageTallies_[what] += amount;
    lastRunTallies[what] += amount;
}

}  // namespace game
