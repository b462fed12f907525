// A bot that makes no headway for a long while (no stage won, no coin or produce change, the same
// goal) reports it as an error, once for each such stretch.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/InputSystem.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/player/TutorialStep.h"
#include "game/tools/Bot.h"
#include "game/wiring/BotHands.h"
#include "game/wiring/BotSkillHooks.h"
#include "game/wiring/Features.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {

// Keeps the bot's hands off the game while set, as a panel it never answers would.
struct Freeze {
    static inline bool on = false;

    static void Register() {
        static const bool registered = [] {
            Feature f;
            f.name = "freeze";
            f.botSkills = {{"freeze", {}, [](BotSkillHooks& hooks) {
                                hooks.AddStep(BotPlace::kOverlays - 1, "freeze", [](BotHands& h) {
                                    if (!on) return BotTurn::Pass;
                                    h.Release();
                                    return BotTurn::Hold;
                                });
                            }}};
            Features::Add(std::move(f));
            return true;
        }();
        (void)registered;
    }
};

int Stalls() {
    int n = 0;
    for (const std::string& line : engine::Log::Lines()) n += line.rfind("bot: stalled at stage ", 0) == 0;
    return n;
}

}  // namespace

TEST(BotStall, AStretchWithoutHeadwayIsLoggedOnceAsAnError) {
    Freeze::Register();
    testing_world::TestWorld w;
    testing_world::PrepareGameplayScreen(w);
    GameManager::tutorial = TutorialStep::kDone;
    Bot::Install(w.engine);
    engine::InputSystem::Install(w.engine);
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    Freeze::on = true;
    engine::Log::Clear();
    w.RunSeconds(Bot::kStallSeconds - 20);
    EXPECT_EQ(Stalls(), 0);
    w.RunSeconds(40);
    EXPECT_EQ(Stalls(), 1);
    w.RunSeconds(Bot::kStallSeconds);
    EXPECT_EQ(Stalls(), 1);
    // Headway ends the stretch: the next one is reported again.
    GameManager::totalCoin += 1;
    w.RunSeconds(Bot::kStallSeconds + 20);
    EXPECT_EQ(Stalls(), 2);
    Freeze::on = false;
    DataGame::ClearTables();
}
