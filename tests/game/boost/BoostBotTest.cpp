#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/tools/Bot.h"
#include "tests/support/AppRun.h"
#include "tests/support/TempDir.h"

namespace {

// What the bot took from the boxes, in order: "booster 1 (Use)", "skin box 0 (WatchVideo)".
std::vector<std::string> Taken() {
    std::vector<std::string> out;
    const std::string head = "bot: took ";
    for (const std::string& line : engine::Log::Lines())
        if (line.rfind(head, 0) == 0) out.push_back(line.substr(head.size(), line.find(" at ") - head.size()));
    return out;
}

}  // namespace

// Played from a new save through three stages, the bot meets the boxes the harvests drop: the first
// is blade power and free, later ones it takes free or for a video, and skin boxes come from the
// second stage on.
TEST(BoostBot, TheBotTakesTheBoxesItMeetsOnTheFirstStages) {
    bool skin = false, video = false;
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::test::TempDir dir;
        engine::Log::Clear();
        auto result =
            testing_world::RunGame({"--headless", "--autoplay", "--stop-after-stage", "2", "--seconds", "1500",
                                    "--seed", std::to_string(seed), "--data-dir", dir.Path().string()});
        ASSERT_EQ(result.exitCode, 0);
        ASSERT_EQ(game::Bot::lastRunWins.size(), 3u);
        std::vector<std::string> taken = Taken();
        for (const std::string& t : taken) std::printf("[ bot ] seed %d took %s\n", seed, t.c_str());
        ASSERT_FALSE(taken.empty());
        EXPECT_EQ(taken[0], "booster 1 (Use)");
        // About one box a minute of harvesting: the first in the tutorial, then about one a stage
        // (the three stages hold some three minutes of harvesting).
        EXPECT_GE(game::Bot::LastRunTally("boosts"), 2);
        EXPECT_EQ(game::Bot::LastRunTally("boosts"), static_cast<double>(taken.size()));
        for (const std::string& t : taken) {
            video = video || t.find("(WatchVideo)") != std::string::npos;
            skin = skin || t.rfind("skin box", 0) == 0;
        }
        EXPECT_EQ(testing_world::StoredText(dir / "prefs.sqlite", "countTimeBooster"), "1");
        EXPECT_EQ(game::GameManager::firstTimeBooster[1], 1);
    }
    // Past the free first uses a box costs a video; a skin box is a coin toss once its interval has
    // passed: some of the runs meet each.
    EXPECT_TRUE(video);
    EXPECT_TRUE(skin);
}

// Told to decline them, the bot plays the tutorial past its boxes and the coin boost, so a run with
// boosts can be weighed against one without.
TEST(BoostBot, ToldToDeclineBoostsTheBotTakesNone) {
    engine::test::TempDir dir;
    engine::Log::Clear();
    auto result = testing_world::RunGame({"--headless", "--autoplay", "--decline-boosts", "--stop-after-stage", "1",
                                          "--seconds", "1000", "--seed", "1", "--data-dir", dir.Path().string()});
    const bool took = game::Bot::takeBoosts;
    game::Bot::takeBoosts = true;
    ASSERT_EQ(result.exitCode, 0);
    ASSERT_EQ(game::Bot::lastRunWins.size(), 2u);
    EXPECT_FALSE(took);
    EXPECT_TRUE(Taken().empty());
    EXPECT_EQ(game::Bot::LastRunTally("boosts"), 0);
    EXPECT_FALSE(game::GameManager::isIncreaseCoin);
}
