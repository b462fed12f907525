// The bot consults the skills in the order their places make, each feature choosing its own: a
// place changed in one folder changes the bot's choices everywhere. The game's order is pinned
// here, with the log's order of goals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputSystem.h"
#include "game/tools/Bot.h"
#include "game/wiring/BotHands.h"
#include "game/wiring/BotSkillHooks.h"
#include "game/wiring/Features.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {

// A skill of the tests alone, joined to the game's by the test that needs it.
struct Probe {
    static inline std::vector<std::string> ran;

    static void Register() {
        static const bool registered = [] {
            Feature f;
            f.name = "probe";
            f.botSkills = {{"probe", {}, [](BotSkillHooks& hooks) {
                                hooks.AddStep(BotPlace::kOverlays - 95, "probe leaves", [](BotHands&) {
                                    ran.push_back("leaves");
                                    return BotTurn::Leave;
                                });
                                hooks.AddStep(BotPlace::kOverlays - 90, "probe passed over", [](BotHands&) {
                                    ran.push_back("passed over");
                                    return BotTurn::Pass;
                                });
                                hooks.AddStep(BotPlace::kAdvertWatched + 10, "probe after", [](BotHands&) {
                                    ran.push_back("after");
                                    return BotTurn::Pass;
                                });
                            }}};
            Features::Add(std::move(f));
            return true;
        }();
        (void)registered;
        ran.clear();
    }
};

template <class List>
std::vector<std::string> GameNames(const List& list) {
    std::vector<std::string> names;
    for (const auto& entry : list)
        if (entry.name.rfind("probe", 0) != 0) names.push_back(entry.name);
    return names;
}

}  // namespace

TEST(BotSkillOrder, TheGamesStepsErrandsPanelsAndGoalsComeInTheirOrder) {
    testing_world::TestWorld w;
    Bot* bot = Bot::Install(w.engine);
    const BotSkillHooks& hooks = bot->hooks();
    // The rating prompt and the sales seen first; then an open booster offer, a stacked panel, the panels that open by
    // themselves, what covers them, the panel walked into; the plan; the coin boost before the stick.
    EXPECT_EQ(GameNames(hooks.steps()),
              (std::vector<std::string>{"rating watch", "sales", "booster offer", "shop seen", "stacked panels",
                                        "panels at rest", "daily reward", "boss reward", "shop", "overlays",
                                        "advert watched", "worked panels", "scene", "boss watch", "zombie watch",
                                        "plan", "coin boost", "steer"}));
    EXPECT_EQ(GameNames(hooks.errands()),
              (std::vector<std::string>{"booster box", "boss fight", "zombie fight", "sell before leaving",
                                        "upgrade before leaving", "exit and bridge", "deliver and sell",
                                        "upgrade visit", "factory visit", "shop visit"}));
    EXPECT_EQ(GameNames(hooks.panels()), (std::vector<std::string>{"upgrade", "delivery", "factory"}));
    const std::vector<std::string> goals = {"none", "harvest", "deliver", "sell",    "wood", "bridge", "exit",
                                            "boss", "zombie",  "upgrade", "factory", "box",  "shop"};
    for (int place = 0; place < static_cast<int>(goals.size()); ++place)
        EXPECT_EQ(bot->GoalName(place), goals[place]) << place;
    EXPECT_EQ(hooks.closers(), std::vector<std::string>{"LoseIt"});
}

TEST(BotSkillOrder, EqualPlacesKeepTheOrderOfAdding) {
    BotSkillHooks hooks;
    auto pass = [](BotHands&) { return BotTurn::Pass; };
    hooks.AddStep(5, "a", pass);
    hooks.AddStep(3, "b", pass);
    hooks.AddOwnStep(5, "c", pass);
    hooks.AddStep(5, "d", pass);
    std::vector<std::string> names;
    for (const auto& s : hooks.steps()) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c", "d"}));
}

// A panel that is up with nothing to tap keeps the bot from working the panels after it, until the
// bot's own next step has closed what covers it; steps after that run as ever.
TEST(BotSkillOrder, ALeavePassesOverTheSkillsStepsUpToTheBotsOwnNext) {
    Probe::Register();
    testing_world::TestWorld w;
    Bot::Install(w.engine);
    engine::InputSystem::Install(w.engine);
    w.RunFrames(1);
    EXPECT_EQ(Probe::ran, (std::vector<std::string>{"leaves", "after"}));
}
