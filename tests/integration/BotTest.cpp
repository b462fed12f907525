#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "engine/core/Log.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/core/TimeStamp.h"
#include "game/core/TuningRegistry.h"
#include "game/tools/Bot.h"
#include "game/zombie/ZombieTuning.h"
#include "tests/support/AppRun.h"
#include "tests/support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using testing_world::RunGame;
using testing_world::StoredText;

class BotRun : public ::testing::Test {
  protected:
    void TearDown() override {
        game::Bot::quitAtStage = -1;
        game::Bot::buysUpgrades = true;
        game::Bot::takeBoosts = true;
    }

    // The gems a fresh save holds once the gameplay scene is up, with nobody playing.
    static int StartingGems() {
        engine::test::TempDir dir;
        EXPECT_EQ(RunGame({"--headless", "--seconds", "5", "--data-dir", dir.Path().string()}).exitCode, 0);
        return game::GameManager::totalGem;
    }

    // Plays from an empty save until the gameplay scene of `untilStage` is up or the time runs out.
    app::RunResult Play(const engine::test::TempDir& dir, int seed, int untilStage, double seconds) {
        return RunGame({"--headless", "--autoplay", "--stop-after-stage", std::to_string(untilStage - 1), "--seconds",
                        std::to_string(seconds), "--seed", std::to_string(seed), "--data-dir", dir.Path().string()});
    }

    static void Print(int seed) {
        for (const auto& w : game::Bot::lastRunWins)
            std::printf("[ bot ] seed %d: stage %d won at %.1f s of game time\n", seed, w.stage, w.seconds);
    }
};

TEST_F(BotRun, NobodyPlayingWinsNothing) {
    engine::test::TempDir dir;
    ASSERT_EQ(RunGame({"--headless", "--seconds", "120", "--data-dir", dir.Path().string()}).exitCode, 0);
    EXPECT_EQ(game::GameManager::stage, 0);
}

TEST_F(BotRun, WinsTheFirstStageFromAnEmptySaveInTheTutorialsTime) {
    const int gems = StartingGems();
    for (int seed : {1, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::test::TempDir dir;
        engine::Log::Clear();
        auto result = Play(dir, seed, 1, 360);
        Print(seed);
        ASSERT_EQ(result.exitCode, 0);
        // It ended the run itself, in the next stage's scene.
        EXPECT_EQ(result.lastScene, "GamePlay");
        ASSERT_EQ(game::Bot::lastRunWins.size(), 1u);
        EXPECT_EQ(game::Bot::lastRunWins[0].stage, 0);
        // The tutorial stage asks for about two storages and is meant to take a new player two to
        // four minutes; the bot, who never hesitates nor reads a bubble, is quicker but not by much.
        EXPECT_GT(game::Bot::lastRunWins[0].seconds, 85);
        EXPECT_LT(game::Bot::lastRunWins[0].seconds, 240);
        EXPECT_EQ(game::GameManager::stage, 1);
        // Three gems for the win, one bonus gem for an interstitial at the win (when two minutes were
        // played by then), whose gem is still in flight when the scene reloads, and what the gem
        // zombies it cut paid (more when it took their offer): all of it in the save. The tutorial
        // stage shows no advert notice of its own: the first comes after five minutes of it.
        const int zombieGems = static_cast<int>(game::Bot::lastRunWins[0].Tally("gem zombies")) *
                               game::Tuning<game::ZombieTuning>().gemDrop;
        const bool winAdvert = engine::Log::Contains("interstitial I_EndGame");
        EXPECT_FALSE(engine::Log::Contains("interstitial I_Gameplay"));
        EXPECT_GE(game::GameManager::totalGem, gems + 3 + (winAdvert ? 1 : 0) + zombieGems);
        EXPECT_EQ(game::GameManager::totalFruit, std::vector<int>({0, 0, 0}));
        fs::path store = dir / "prefs.sqlite";
        EXPECT_EQ(StoredText(store, "stage"), "1");
        EXPECT_EQ(StoredText(store, "totalGem"), std::to_string(game::GameManager::totalGem));
        EXPECT_EQ(StoredText(store, "totalFruit"), game::IntArrayCodec::Encode({0, 0, 0}));
    }
}

// The designers' pacing check: the game time each of the first three stages takes, bosses and
// zombies included, as a player lives it. How many bosses fall in a stage and how often a zombie
// crosses the way is luck, so the growth is judged on the mean over the seeds, and each seed only
// has to stay near it.
TEST_F(BotRun, WinsTheFirstThreeStagesForEverySeed) {
    const int gems = StartingGems();
    constexpr int kSeeds = 5;
    std::array<double, 3> sum{};
    std::vector<std::array<double, 3>> bySeed;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::test::TempDir dir;
        auto result = Play(dir, seed, 3, 1500);
        Print(seed);
        ASSERT_EQ(result.exitCode, 0);
        const auto& wins = game::Bot::lastRunWins;
        ASSERT_EQ(wins.size(), 3u);
        std::array<double, 3> took{};
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(wins[s].stage, s);
            took[s] = wins[s].seconds - (s > 0 ? wins[s - 1].seconds : 0);
            sum[s] += took[s];
        }
        bySeed.push_back(took);
        // The tutorial stage: about two minutes for the bot (two to four for a new player).
        EXPECT_GT(took[0], 85);
        EXPECT_LT(took[0], 240);
        EXPECT_EQ(game::GameManager::stage, 3);
        // Three gems a win; an advert shown after a hand-over may add one more.
        EXPECT_GE(game::GameManager::totalGem, gems + 9);
        EXPECT_EQ(StoredText(dir / "prefs.sqlite", "stage"), "3");
    }
    for (int s = 1; s < 3; ++s) {
        double mean = sum[s] / kSeeds, before = sum[s - 1] / kSeeds;
        EXPECT_GT(mean, before * 1.03) << "stage " << s;
        EXPECT_LT(mean, before * 1.4) << "stage " << s;
        // Seeds differ by the boxes and rewarded adverts they meet and the bosses that come: no
        // seed's stage strays far from the others'.
        for (const auto& took : bySeed) {
            EXPECT_GT(took[s], mean * 0.7) << "stage " << s;
            EXPECT_LT(took[s], mean * 1.3) << "stage " << s;
        }
    }
}

// The first layout with a river: the exit lies beyond a bridge paid in wood from the trees.
TEST_F(BotRun, CutsWoodAndPaysTheBridgeToReachTheExit) {
    for (int seed : {1, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::test::TempDir dir;
        game::Bot::quitAtStage = 4;
        auto result = RunGame({"--headless", "--autoplay", "--seconds", "600", "--seed", std::to_string(seed),
                               "--data-dir", dir.Path().string(), "--test-setup", "stage=3"});
        Print(seed);
        ASSERT_EQ(result.exitCode, 0);
        ASSERT_EQ(game::Bot::lastRunWins.size(), 1u);
        EXPECT_EQ(game::Bot::lastRunWins[0].stage, 3);
        EXPECT_EQ(game::GameManager::stage, 4);
        EXPECT_EQ(StoredText(dir / "prefs.sqlite", "stage"), "4");
    }
}

// The same stage from the same save, once with the coins spent in the upgrade hut and once without:
// the bought levels must show in the game state and make the stage shorter. The lines last many
// levels, so a level buys a small step, and what a seed meets (boxes, bosses, a load of surplus to
// sell) moves its time by a quarter either way: the gain is judged on the sum over six seeds.
TEST_F(BotRun, UpgradesBoughtWithTheSameCoinsFinishAStageFaster) {
    double without = 0, with = 0;
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        double took[2] = {0, 0};
        for (bool buys : {false, true}) {
            engine::test::TempDir dir;
            game::Bot::buysUpgrades = buys;
            game::Bot::quitAtStage = 10;
            auto result = RunGame({"--headless", "--autoplay", "--seconds", "1500", "--seed", std::to_string(seed),
                                   "--data-dir", dir.Path().string(), "--test-setup", "stage=9,coins=2000"});
            ASSERT_EQ(result.exitCode, 0);
            ASSERT_EQ(game::Bot::lastRunWins.size(), 1u);
            took[buys] = game::Bot::lastRunWins[0].seconds;
            int levels = 0;
            for (int l : game::GameManager::levelUpgradeBlade) levels += l;
            for (int l : game::GameManager::levelUpgradeCapacity) levels += l;
            if (buys) {
                EXPECT_GE(levels, 10);
                EXPECT_LT(game::GameManager::totalCoin, 2000);
            } else {
                EXPECT_EQ(levels, 0);
            }
        }
        std::printf("[ bot ] seed %d: stage 9 took %.0f s without upgrades, %.0f s with them\n", seed, took[0],
                    took[1]);
        without += took[0];
        with += took[1];
    }
    EXPECT_LT(with, without * 0.93);
}

// The factory makes nothing until it is first opened; then its store fills over the clock. From a new
// save the bot opens it once unlocked, and sells a store that filled while the game was away.
TEST_F(BotRun, StartsTheFactoryAndSellsWhatItMadeMeanwhile) {
    engine::test::TempDir dir;
    const std::string data = dir.Path().string();
    engine::Log::Clear();
    ASSERT_EQ(RunGame({"--headless", "--autoplay", "--seconds", "400", "--seed", "1", "--data-dir", data,
                       "--test-setup", "stage=4"})
                  .exitCode,
              0);
    const std::string stamp = StoredText(dir / "prefs.sqlite", "saveTimeMakeProduct");
    ASSERT_FALSE(stamp.empty()) << "the bot never opened the factory";

    // Two hours away: the store is full when the game comes back.
    auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE prefs SET value = ? WHERE key = 'saveTimeMakeProduct'", -1, &st, nullptr),
              SQLITE_OK);
    const std::string earlier = game::TimeStamp::FromUnixMillis(now - 2 * 3600 * 1000);
    sqlite3_bind_text(st, 1, earlier.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);

    engine::Log::Clear();
    ASSERT_EQ(RunGame({"--headless", "--autoplay", "--seconds", "400", "--seed", "1", "--data-dir", data}).exitCode, 0);
    bool sold = false;
    for (const std::string& line : engine::Log::Lines()) sold = sold || line.rfind("bot: sold ", 0) == 0;
    EXPECT_TRUE(sold);
    EXPECT_EQ(game::GameManager::amountProduct, 0);
}

}  // namespace

// The stage line's coins by source are the stage's whole income: they add up to what it earned.
TEST_F(BotRun, EachStagesCoinsBySourceAddUpToWhatItEarned) {
    engine::test::TempDir dir;
    engine::Log::Clear();
    ASSERT_EQ(Play(dir, 1, 4, 3000).exitCode, 0);
    const auto& wins = game::Bot::lastRunWins;
    ASSERT_EQ(wins.size(), 4u);
    game::CoinLedger::Counts run{};
    for (const auto& win : wins) {
        SCOPED_TRACE("stage " + std::to_string(win.stage));
        std::int64_t sum = 0;
        for (int i = 0; i < game::CoinLedger::kSources; ++i) {
            sum += win.coins[i];
            run[i] += win.coins[i];
        }
        EXPECT_EQ(sum, win.earned);
    }
    // Some stages sell nothing, but a run of four both sells and beats bosses.
    EXPECT_GT(run[static_cast<int>(game::CoinSource::Sales)], 0);
    EXPECT_GT(run[static_cast<int>(game::CoinSource::Bosses)], 0);
    int lines = 0;
    for (const std::string& line : engine::Log::Lines())
        if (line.rfind("bot: won stage ", 0) == 0) {
            ++lines;
            EXPECT_NE(line.find(" coins, spent "), std::string::npos) << line;
            EXPECT_NE(line.find("; sales "), std::string::npos) << line;
            EXPECT_NE(line.find(", gifts "), std::string::npos) << line;
        }
    EXPECT_EQ(lines, 4);
}
