#pragma once

// Plays the gameplay scene through the input a player uses: the left stick, and taps on buttons
// where they show. What it does is what the features taught it (Feature::botSkills): each frame it
// runs their steps in their places among its own (close what covers the game, work the panel it
// walked into, plan, steer), and the plan takes the first errand that wants a walk, else the
// harvest of what the quests still need. It keeps the goal's seconds and logs each stage won with
// them and the stage's coins by where they came from ("bot: won stage 3 at ... s (harvest 80 s,
// deliver 20 s; earned 450 coins, spent 300; sales 350, quests 0, bosses 60, zombies 40, factory 0,
// gifts 0)").
// When the player stops making headway it sidesteps for a moment. Like a player, it taps away what
// covers the game once it can: a shown advert's close button, the rating prompt's "Later"; each
// interstitial and rating prompt shown is logged ("bot: interstitial shown at ... s").

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/CoinLedger.h"
#include "game/tools/BotHarvest.h"
#include "game/tools/BotStick.h"
#include "game/wiring/BotHands.h"
#include "game/wiring/BotSkillHooks.h"

namespace engine {
class AdvertService;
class Button;
class InputSystem;
}  // namespace engine

namespace game {

class PlayerController;

class Bot : public engine::EngineSystem, public BotHands {
  public:
    // Its own goals: standing still or loading, and the harvest.
    static constexpr BotGoal kNone{0, "none"};
    static constexpr BotGoal kHarvest{1, "harvest"};
    // Game seconds without headway that are logged as a bot error ("bot: stalled ...").
    static constexpr double kStallSeconds = 900;

    // One stage won: the stage number, the game seconds since the bot's first frame, and how the
    // stage's seconds were spent.
    struct Win {
        int stage = 0;
        double seconds = 0;
        // By goal place.
        std::map<int, double> goalSeconds;
        // What the skills counted over the stage ("boss seconds", "gold zombies", "gem zombies",
        // "panel seconds", "boosts").
        std::map<std::string, double> tallies;
        // The coins paid over the stage (by source, and in all) and what the bot spent of them.
        CoinLedger::Counts coins{};
        std::int64_t earned = 0;
        int spent = 0;

        double Tally(const std::string& what) const;
    };

    // Added before the input system, so the stick it pushes is read in the same frame.
    static Bot* Install(engine::Engine& engine);

    void Input(engine::Engine& engine) override;

    const std::vector<Win>& wins() const { return wins_; }
    // The log's name of a goal place.
    const char* GoalName(int place) const;
    const BotSkillHooks& hooks() const { return hooks_; }

    // The wins of the last bot installed, kept after its engine is gone (for the app's callers).
    static inline std::vector<Win> lastRunWins;
    // What the skills of the last bot installed counted over its run ("boosts": boosts taken).
    static inline std::map<std::string, double> lastRunTallies;
    static double LastRunTally(const std::string& what);
    static inline bool takeBoosts = true;
    // When not negative, the bot ends the run once the gameplay scene of this stage has loaded.
    static inline int quitAtStage = -1;
    static inline bool buysUpgrades = true;

    // What the skills see and do.
    engine::Engine& engine() override { return *engine_; }
    double now() const override { return now_; }
    const BotOptions& options() const override { return options_; }
    const BotLoad& load() const override { return load_; }
    int goal() const override { return goal_; }
    bool tapping() const override { return tapFrames_ > 0; }
    engine::GameObject* Tagged(const std::string& tag) override;
    bool Blocked(engine::Vec2 to) override;
    bool AdvertShowing() override;
    bool Covered(const engine::Component& panel) override;
    bool AnsweredBySkill(const engine::GameObject& object) const override;
    const std::vector<std::string>& ClosingButtons() const override { return closers_; }
    std::optional<engine::Vec2> NearestTree(float riverY) override;
    bool Tap(engine::Button& button) override;
    void Release() override;
    void WalkTo(engine::Vec2 point, const BotGoal& goal) override;
    bool Visit(const BotGoal& goal, const std::string& tag) override;
    void Log(const std::string& line) override;
    void Warn(const std::string& line) override;
    void Spent(int coins) override { stageSpent_ += coins; }
    void Tally(const std::string& what, double amount) override;

  private:
    // Its own steps and every feature's skills.
    void Join();
    void RunSteps();
    // Logs the stage just won and starts counting the next.
    void CountWin();
    // Logs each interstitial that shows.
    void WatchOverlays();
    // Logs an error, once, when the play has made no headway for kStallSeconds.
    void WatchStall();
    // Taps a button that closes an overlay; true while a tap is under way.
    bool TapAway();
    // A rewarded advert on screen that has not paid yet: its close button would forfeit the reward.
    bool RewardPending();
    // Works the first open panel of the skills' BotPanels; true while one is open.
    bool UsePanel();
    // Out of the gameplay scene it lets go (Hold); a new scene starts the plan afresh.
    BotTurn EnterScene();
    void Plan();
    void Steer();
    bool InWorkedPanel(const engine::GameObject& object) const;

    // The first active object of the scene with a tag, kept while it stays so; looked for again
    // only after the scene's objects changed.
    struct TaggedLookup {
        engine::Handle<engine::GameObject> object;
        unsigned long version = 0;
        bool searched = false;
    };

    engine::Engine* engine_ = nullptr;
    engine::InputSystem* input_ = nullptr;
    BotSkillHooks hooks_;
    std::map<int, const char*> goalNames_;
    std::vector<std::string> closers_;
    BotOptions options_;
    BotLoad load_;
    BotStick stick_;
    BotHarvest harvest_;
    std::map<std::string, TaggedLookup> tagged_;

    int goal_ = kNone.place;
    engine::Vec2 point_;
    // Where the player stands, as the plan saw it.
    engine::Vec2 at_;
    engine::Handle<PlayerController> player_;
    double now_ = 0;
    // A tap in progress: where, and the frames left until the finger lifts.
    engine::Vec2 tapAt_;
    int tapFrames_ = 0;
    // The stage being counted and its record so far.
    int lastStage_ = -1;
    std::map<int, double> goalSeconds_;
    std::map<std::string, double> stageTallies_;
    double lastFrame_ = -1;
    std::vector<Win> wins_;
    // The coins at the stage's start and what the bot spent since.
    int stageCoins_ = 0;
    int stageSpent_ = 0;
    // The ledger's counts at the stage's start.
    CoinLedger::Counts stageSources_{};
    // The worked panel, and since when it has been open.
    engine::Handle<engine::Component> panel_;
    double panelSince_ = 0;
    // A visit that opened nothing (the player already stood in the area): not again before then.
    double visitAgainAt_ = -1;
    double arrivedAt_ = -1;
    // What counts as headway (a stage won, coins or produce changed, another goal) as last seen, and
    // since when it has stayed so.
    struct Headway {
        int stage = -1;
        int coins = 0;
        std::vector<int> produce;
        int goal = -1;
        bool operator==(const Headway&) const = default;
    };
    Headway headway_;
    double headwaySince_ = 0;
    bool stallLogged_ = false;
    // The advert service told of the interstitials it shows (compared, never used otherwise), the
    // rating prompt seen last frame, and what the listener holds to know the bot is still there.
    const engine::AdvertService* listenedAds_ = nullptr;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
