#pragma once

// Plays the gameplay scene through the input a player uses: each frame it reads the scene (the
// player, the fields, the areas, the stage's quests) to pick a point to walk to, and pushes the
// gamepad's left stick that way. It harvests what the quests still need until the storage is full
// or the needs are carried (in the tutorial, until the storage is full, as its arrow asks), delivers at the quest
// board, sells the rest, pays the bridge in wood and walks into the exit once it shows. When it stops making headway it
// sidesteps for a moment. A boss about a screen away and a zombie close by are fought first, until
// the exit shows; each boss's coming and going and each zombie cut down are logged. Like a player, it taps away what
// covers the game once it can: a shown advert's close button, the rating prompt's "Later".
// With coins for an upgrade it walks into the upgrade hut and buys the cheapest blade, walking-speed
// or capacity level it can pay, one after another; it hires a delivery farmer whose hire is free and
// hands its load to hired farmers when they stand nearer than the board or the shop; and it sells the
// factory's store once it is worth the walk. Each purchase and sale is logged ("bot: bought ...").

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class InputSystem;
}  // namespace engine

namespace game {

class BoosterDrop;
class BoosterOffer;
class BossController;
class FruitController;
class SystemDelivery;
class SystemFactory;
class SystemUpgrade;
class TabStrip;
class PlayerController;
class ZombieController;
struct FactoryTuning;
struct UpgradeTuning;

class Bot : public engine::EngineSystem {
  public:
    // What the bot is walking to.
    enum class Goal { None, Harvest, Deliver, Sell, Wood, Bridge, Exit, Boss, Zombie, Upgrade, Factory, Box, Shop };
    static constexpr int kGoals = 13;

    // One stage won: the stage number, the game seconds since the bot's first frame, and how the
    // stage's seconds were spent by goal (indexed by Goal; None is standing still or loading).
    struct Win {
        int stage = 0;
        double seconds = 0;
        std::array<double, kGoals> goalSeconds{};
        // Seconds of the stage with a boss on the field (the crops wait meanwhile).
        double bossSeconds = 0;
        // Zombies of each kind the stage saw cut down.
        int goldZombies = 0;
        int gemZombies = 0;
        // Seconds of the stage with a panel open over the field (the offers come with zombies and
        // bosses; the day's gift with the first stage of a run).
        double panelSeconds = 0;
    };

    // Added before the input system, so the stick it pushes is read in the same frame.
    static Bot* Install(engine::Engine& engine);

    void Input(engine::Engine& engine) override;

    Goal goal() const { return goal_; }
    const std::vector<Win>& wins() const { return wins_; }
    // The wins of the last bot installed, kept after its engine is gone (for the app's callers).
    static inline std::vector<Win> lastRunWins;
    // Boosts taken from the boxes in the run of the last bot installed.
    static inline int lastRunBoosts = 0;
    // Whether the bot takes boosts: it walks to booster boxes and takes what they offer (else it
    // still answers an offer it stumbles into, with a no), and asks for the coin boost before a sale.
    static inline bool takeBoosts = true;
    // When not negative, the bot ends the run once the gameplay scene of this stage has loaded.
    static inline int quitAtStage = -1;
    // Whether the bot spends its coins in the upgrade hut (off: it walks past, to compare).
    static inline bool buysUpgrades = true;

    static const char* GoalName(Goal goal);

  private:
    void Plan(engine::Engine& engine, PlayerController& player);
    void Steer(engine::Engine& engine, engine::InputSystem& input, engine::Vec2 from);
    void Release(engine::InputSystem& input);
    // Taps a button that closes an overlay; true while a tap is under way.
    bool TapAway(engine::Engine& engine, engine::InputSystem& input);
    // Two panels up at once (an offer opening as an area is walked into): the one drawn last takes
    // every tap, so it is closed first. True while it does.
    bool CloseStackedPanel(engine::Engine& engine, engine::InputSystem& input);
    // A booster box it can pick up close by, not given up on.
    BoosterDrop* BoxInReach(engine::Engine& engine, engine::Vec2 from);
    // Answers an open booster offer: the free use, else a video, else gems it has, else no thanks.
    // True while an offer is being answered.
    bool TakeOffer(engine::Engine& engine, engine::InputSystem& input);
    // On its way to sell without the coin boost, it asks for the boost's video; true when it tapped.
    bool AskCoinBoost(engine::Engine& engine, engine::InputSystem& input);
    // Presses a button where it shows on screen, as a finger would.
    bool Tap(engine::InputSystem& input, engine::Button& button);
    // In an open daily reward, taps a box that is ready; takes a boss's reward without the advert; in
    // the open shop, buys the cheapest skin it can pay for, else an effect. True while it has
    // something to tap there.
    bool UsePanels(engine::Engine& engine, engine::InputSystem& input);
    // The shop is open to the player and the gems or advert points pay for a skin or an effect.
    bool CanBuyInShop() const;
    FruitController* NearestTarget(engine::Engine& engine, engine::Vec2 from, bool wood, engine::Vec2 bridge,
                                   bool hasBridge);
    // A boss or a zombie within reach to fight instead; true when it set the goal. Runs after
    // WatchFights in the same frame.
    bool Fight(engine::Vec2 at);
    // Logs each boss's coming and going and each zombie cut down.
    void WatchFights(engine::Engine& engine);
    // The first active object of the scene with the tag, kept while it stays so; looked for again
    // only after the scene's objects changed.
    struct TaggedLookup {
        engine::Handle<engine::GameObject> object;
        unsigned long version = 0;
        bool searched = false;
    };
    engine::GameObject* FindTagged(engine::Engine& engine, const std::string& tag, TaggedLookup& cache);
    // The places the bot visits for their panels, by tag.
    std::map<std::string, TaggedLookup> visitPlaces_;
    // Works an open upgrade, delivery or factory panel; true while one is open.
    bool UsePanel(engine::Engine& engine, engine::InputSystem& input);
    bool UseUpgrade(engine::Engine& engine, engine::InputSystem& input, SystemUpgrade& panel);
    // Nothing when tab `id` is the one shown; else whether a tap on it is under way.
    std::optional<bool> ShowTab(engine::InputSystem& input, TabStrip& tabs, int id);
    void UseDelivery(engine::InputSystem& input, SystemDelivery& panel);
    void UseFactory(engine::InputSystem& input, SystemFactory& panel);
    // The cheapest level the bot buys and can pay now, or -1 (an index of its line list).
    int CheapestUpgrade() const;
    // Whether the bot asks for the blades' evolution now.
    bool WantsEvolve() const;
    bool FactoryWorthAVisit(engine::Engine& engine) const;
    // A place to walk to unless a visit there came to nothing a moment ago.
    bool Visit(engine::Engine& engine, Goal goal, const char* tag, engine::Vec2 at);

    Goal goal_ = Goal::None;
    engine::Vec2 point_;
    engine::Handle<PlayerController> player_;
    engine::Handle<FruitController> target_;
    double targetSince_ = 0;
    double now_ = 0;
    // Headway: where the player was when last checked, and when.
    engine::Vec2 lastPos_;
    double lastCheck_ = 0;
    double sidestepUntil_ = -1;
    int sidestepSide_ = 1;
    // The run of sidesteps under way: how many, and how far the point was when it began.
    int stuckCount_ = 0;
    float stuckDistance_ = 0;
    engine::Vec2 stuckPoint_;
    bool pushing_ = false;
    // A tap in progress: where, and the frames left until the finger lifts.
    engine::Vec2 tapAt_;
    int tapFrames_ = 0;
    // The bridge cannot be paid in this scene (said once).
    bool stranded_ = false;
    double strandedSince_ = -1;
    int lastStage_ = -1;
    std::array<double, kGoals> goalSeconds_{};
    double bossSeconds_ = 0;
    int goldZombies_ = 0;
    int gemZombies_ = 0;
    double lastFrame_ = -1;
    std::vector<Win> wins_;
    // The boss on the field: when it came, whether it has died, and the seconds spent on it.
    engine::Handle<BossController> boss_;
    double bossSince_ = 0;
    double bossFought_ = 0;
    bool bossDead_ = false;
    bool bossLeaving_ = false;
    bool tracking_ = false;
    // Zombies that were standing last frame.
    std::vector<engine::Handle<ZombieController>> zombiesUp_;
    // The frame's active zombies, found once by WatchFights for the plan that follows it.
    std::vector<ZombieController*> zombies_;
    // The box walked to and since when; boxes given up on (an offer closed, or out of reach).
    engine::Handle<BoosterDrop> box_;
    double boxSince_ = 0;
    std::vector<engine::Handle<engine::GameObject>> declined_;
    // The offer being answered, how many answers it has had, and when the last was given.
    engine::Handle<BoosterOffer> offer_;
    engine::Handle<engine::GameObject> offerBox_;
    int offerAnswers_ = 0;
    double offerSince_ = 0;
    // What it offered ("booster 1", "skin box 0") and the last answer given.
    std::string offerWhat_;
    std::string offerAnswer_;
    // When it last asked for the coin boost, and whether that ask is still to be seen paying.
    double coinAskedAt_ = -1;
    bool coinAsked_ = false;
    TaggedLookup board_, shop_;
    // The panel being worked, and since when it has been open.
    engine::Handle<engine::Component> panel_;
    double panelSince_ = 0;
    // A purchase tapped and not yet seen in the game state: what, and the level before.
    std::string buying_;
    int buyingLevel_ = 0;
    int buyingPrice_ = 0;
    // The evolution advert asked for: when, and the evolution level it started from (-1: none).
    double evolveAskedAt_ = -1;
    int evolvingFrom_ = -1;
    // The coins at the stage's start and what the bot spent since.
    int stageCoins_ = 0;
    int stageSpent_ = 0;
    // A visit that opened nothing (the player already stood in the area): not again before then.
    double visitAgainAt_ = -1;
    double arrivedAt_ = -1;
    std::shared_ptr<const UpgradeTuning> upgradeTuning_;
    std::shared_ptr<const FactoryTuning> factoryTuning_;
    // The shop has been open in this scene: one visit a stage, whatever it bought.
    bool shopVisited_ = false;
    TaggedLookup skinShop_;
    double panelSeconds_ = 0;
};

}  // namespace game
