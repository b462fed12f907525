#pragma once

// Everything the skills of one bot added to it, each list in the order the bot consults it: by
// place, and in the order of adding for equal places.
//
// A frame runs the steps in place order until one holds the hands. The bot's own steps stand at
// the places of BotPlace; a skill's step comes before or after them by its number. The plan's
// step runs the errands in place order until one chooses, then the bot's own harvest.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/wiring/BotSkill.h"

namespace engine {
class Component;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class BotHands;
class BotView;
class FruitController;

// How a step of the frame ends.
enum class BotTurn {
    // Nothing to do here: the next step runs.
    Pass,
    // It had the hands this frame: no step after it runs.
    Hold,
    // Its panel is up with nothing to tap for now: the skills' steps after it are passed over up to
    // the bot's own next one (which closes what covers that panel).
    Leave,
};

// The bot's own steps of a frame.
struct BotPlace {
    // A tap under way goes on; a shown advert's close button or the rating prompt's "Later" is tapped.
    static constexpr int kOverlays = 400;
    // While a rewarded advert plays, hands off the game.
    static constexpr int kAdvertWatched = 450;
    // The first open panel of BotPanel, in their places, is worked.
    static constexpr int kWorkedPanels = 500;
    // Out of the gameplay scene it lets go; in a new one the plan starts afresh.
    static constexpr int kScene = 600;
    // The errands, then the harvest, choose where to walk.
    static constexpr int kPlan = 800;
    // The stick towards the chosen point.
    static constexpr int kSteer = 1000;
};

// A panel the bot walked into for what it offers (a purchase, a hire, a sale), worked once it has
// had a moment to slide in; its own close buttons are the skill's to tap.
struct BotPanel {
    int place = 0;
    std::string name;
    // What standing at it counts as; none: the goal of the walk that led there.
    std::optional<BotGoal> goal;
    // The panel while it is up and not on its way out, else null.
    std::function<engine::Component*(engine::Engine&)> open;
    // Whether an object lies in a panel of this kind, open or closing.
    std::function<bool(const engine::GameObject&)> holds;
    // Taps what the panel is there for, or closes it.
    std::function<void(BotHands&, engine::Component&)> work;
};

class BotSkillHooks {
  public:
    using Step = std::function<BotTurn(BotHands&)>;
    using Errand = std::function<bool(BotHands&)>;
    using ObjectTest = std::function<bool(const engine::GameObject&)>;

    template <class F>
    struct Placed {
        int place = 0;
        std::string name;
        F run;
        // One of the bot's own steps: a Leave stops here.
        bool own = false;
    };

    void AddStep(int place, std::string name, Step step);
    // For the bot's own steps, at the places of BotPlace.
    void AddOwnStep(int place, std::string name, Step step);
    // A place to walk to: true when it chose one (through BotHands::WalkTo or Visit), or chose to
    // stand still.
    void AddErrand(int place, std::string name, Errand errand);
    void AddPanel(BotPanel panel);
    // Each frame the bot stands at a worked panel, before it is worked: a skill sees there what its
    // last tap did (a purchase lands in the game state on the tap's release).
    void AtPanels(std::function<void(BotHands&)> seen);
    // Once a gameplay scene's player is first seen.
    void OnNewScene(std::function<void(BotHands&)> fresh);
    // Each frame of a counted stage, first thing, with the seconds since the frame before.
    void OnFrame(std::function<void(BotHands&, double seconds)> counted);
    // Panels the skill answers on its own: the bot taps none of their buttons, and never closes
    // one that lies over another.
    void AnswersItself(ObjectTest isPart);
    // A button that closes a panel of the skill's when another lies under it and it must go.
    void ClosesWith(std::string buttonName);
    // Harvest targets of the feature that are neither crop nor tree: the harvest passes them over.
    void PassesOver(std::function<bool(const FruitController&)> notATarget);
    // A way the feature shuts (a river's bridge unpaid): a walk between the points ends short.
    void Blocks(std::function<bool(BotView&, engine::Vec2 from, engine::Vec2 to)> shut);
    // A place the feature has walks go round (a stall that would take the load): where to head
    // first on the way from -> to, or nothing when the straight way is fine.
    using Detour = std::function<std::optional<engine::Vec2>(BotView&, engine::Vec2 from, engine::Vec2 to)>;
    void Detours(Detour around);

    const std::vector<Placed<Step>>& steps() const { return steps_; }
    const std::vector<Placed<Errand>>& errands() const { return errands_; }
    const std::vector<BotPanel>& panels() const { return panels_; }
    const std::vector<std::function<void(BotHands&)>>& atPanels() const { return atPanels_; }
    const std::vector<std::function<void(BotHands&)>>& newScene() const { return newScene_; }
    const std::vector<std::function<void(BotHands&, double)>>& frame() const { return frame_; }
    const std::vector<ObjectTest>& answered() const { return answered_; }
    const std::vector<std::string>& closers() const { return closers_; }
    const std::vector<std::function<bool(const FruitController&)>>& passedOver() const { return passedOver_; }
    const std::vector<std::function<bool(BotView&, engine::Vec2, engine::Vec2)>>& blocks() const { return blocks_; }
    const std::vector<Detour>& detours() const { return detours_; }

  private:
    std::vector<Placed<Step>> steps_;
    std::vector<Placed<Errand>> errands_;
    std::vector<BotPanel> panels_;
    std::vector<std::function<void(BotHands&)>> atPanels_;
    std::vector<std::function<void(BotHands&)>> newScene_;
    std::vector<std::function<void(BotHands&, double)>> frame_;
    std::vector<ObjectTest> answered_;
    std::vector<std::string> closers_;
    std::vector<std::function<bool(const FruitController&)>> passedOver_;
    std::vector<std::function<bool(BotView&, engine::Vec2, engine::Vec2)>> blocks_;
    std::vector<Detour> detours_;
};

}  // namespace game
