#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/tools/Bot.h"
#include "tests/support/AppRun.h"
#include "tests/support/TempDir.h"

namespace {
using testing_world::RunGame;

constexpr int kStage = 18;

class BotEvolution : public ::testing::Test {
  protected:
    void TearDown() override {
        game::Bot::quitAtStage = -1;
        game::Bot::buysUpgrades = true;
        game::Bot::takeBoosts = true;
    }

    // A save at the stage with these blade levels: made by the game itself, then the levels are
    // written into it the way the game stores them.
    static void MakeSave(const engine::test::TempDir& dir, const std::vector<int>& blades) {
        ASSERT_EQ(RunGame({"--headless", "--seconds", "2", "--data-dir", dir.Path().string(), "--test-setup",
                           "stage=" + std::to_string(kStage)})
                      .exitCode,
                  0);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &st,
                                     nullptr),
                  SQLITE_OK);
        auto put = [&](const char* key, const char* kind, const std::string& value) {
            sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, kind, -1, SQLITE_TRANSIENT);
            if (std::string(kind) == "int")
                sqlite3_bind_int(st, 3, std::stoi(value));
            else
                sqlite3_bind_text(st, 3, value.c_str(), -1, SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << key;
            sqlite3_reset(st);
        };
        put("levelUpgradeBlade", "text", game::IntArrayCodec::Encode(blades));
        put("levelUpgradeCapacity", "text", game::IntArrayCodec::Encode({6, 6}));
        // The bosses a player meets around this stage.
        put("indexBoss", "int", "18");
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    static double PlayStage(int seed, const std::vector<int>& blades) {
        engine::test::TempDir dir;
        MakeSave(dir, blades);
        game::Bot::buysUpgrades = false;
        game::Bot::takeBoosts = false;
        game::Bot::quitAtStage = kStage + 1;
        auto result = RunGame({"--headless", "--autoplay", "--seconds", "1500", "--seed", std::to_string(seed),
                               "--data-dir", dir.Path().string()});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(game::GameManager::levelUpgradeBlade, blades);
        if (game::Bot::lastRunWins.size() != 1u) {
            ADD_FAILURE() << "the stage was not won";
            return 0;
        }
        EXPECT_EQ(game::Bot::lastRunWins[0].stage, kStage);
        return game::Bot::lastRunWins[0].seconds;
    }
};

// Evolving sets the three blade lines back to 0; the evolved ring at level 0 must still beat the
// ring it replaces at its top levels, or an evolution would be a step back. The same stage from the
// same save, just before evolving and just after: the bosses die sooner (the fields are closed while
// one stands), so the stage ends sooner. Walking and trips set most of a stage's time and a boss
// more or less moves one seed by a tenth, so the gain is judged on the sum over five seeds.
TEST_F(BotEvolution, AStageRightAfterAnEvolutionIsShorterThanRightBefore) {
    double before = 0, after = 0;
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        double top = PlayStage(seed, {0, 5, 5, 5});
        double evolved = PlayStage(seed, {1, 0, 0, 0});
        std::printf("[ bot ] seed %d: stage %d took %.0f s before evolving, %.0f s after\n", seed, kStage, top,
                    evolved);
        before += top;
        after += evolved;
    }
    EXPECT_LT(after, before * 0.95);
}

}  // namespace
