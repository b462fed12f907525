// Stores as an unlucky player or an editor may leave them: each crafted entry lands on top of an
// ordinary save, and the load must turn it into something the game can use, say so in the log,
// and leave the rest of the save as it was.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/SqliteStore.h"
#include "game/boss/BossController.h"
#include "game/boss/CreateBossController.h"
#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/core/SaveGameController.h"
#include "game/core/StoreEntry.h"
#include "tests/game/core/SavedStoreFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace game;
using Value = engine::KeyValueStore::Value;

namespace {

struct Case {
    const char* key;
    Value stored;
    // What the next save writes back for the key.
    Value loaded;
    // Part of the line the load logs; empty where the value loads as it was stored.
    std::string logged;
};

std::string Array(const std::vector<int>& v) { return IntArrayCodec::Encode(v); }

std::vector<int> Counting(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = i % 4;
    return v;
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// The value a key loads as, as the next save writes it, after the crafted entry lands on the
// ordinary save of the fixture (which the game loaded first).
Value LoadOnTopOfTheSavedStore(const Case& c) {
    testing_world::TestWorld w;
    BossController::currentHp = 0;
    CreateBossController::timeCountDown = 0;
    saved_store::PutAll(*w.store, saved_store::Read());
    w.engine.CreateObject("First")->AddComponent<SaveGameController>();
    EXPECT_FALSE(engine::Log::Contains("Save store:")) << "the ordinary save broke a rule";
    saved_store::Put(*w.store, c.key, c.stored);
    w.engine.CreateObject("Second")->AddComponent<SaveGameController>();
    EXPECT_TRUE(SaveGameController::SaveGame());
    return w.store->Get(c.key).value_or(Value{std::string("(missing)")});
}

std::string LastLine() {
    auto lines = engine::Log::Lines();
    return lines.empty() ? "(nothing logged)" : lines.back();
}

}  // namespace

TEST(StoredValues, EachValueTheGameCannotUseLoadsAsItsKeysRuleSaysAndIsLogged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        // Counts never go below 0: wood under 0 leaves no tree to pay a bridge, a negative quest
        // count never completes its row, a negative level takes the blades away.
        {"totalWood", -100, 0, "\"totalWood\" holds -100, outside 0 or more; loaded as 0"},
        {"woodOpenBridge", -1, 0, "\"woodOpenBridge\" holds -1"},
        {"totalCoin", INT_MIN, 0, "\"totalCoin\" holds -2147483648"},
        {"totalGem", -3, 0, "\"totalGem\" holds -3"},
        {"totalWatchAds", -1, 0, "\"totalWatchAds\" holds -1"},
        {"totalPointFruit", -9, 0, "\"totalPointFruit\" holds -9"},
        {"amountProduct", -2, 0, "\"amountProduct\" holds -2"},
        {"amountProduct", 2000000000, 2000000000, ""},
        {"numberQuest", Array({INT_MIN, 2, -1}), Array({0, 2, 0}),
         "\"numberQuest\" holds entries outside 0 or more; loaded [0] -2147483648 as 0, [2] -1 as 0"},
        {"totalFruit", Array({INT_MIN, 5, 0}), Array({0, 5, 0}), "\"totalFruit\" holds entries outside"},
        {"levelUpgradeBlade", Array({-1, 0, -5, 2}), Array({0, 0, 0, 2}), "[0] -1 as 0, [2] -5 as 0"},
        {"levelUpgradeCapacity", Array({3, -2}), Array({3, 0}), "\"levelUpgradeCapacity\" holds entries"},
        {"levelUpgradeDelivery", Array({-7, 1}), Array({0, 1}), "\"levelUpgradeDelivery\" holds entries"},
        {"levelUpgradeFactory", Array({-1, 0, 0, -1}), Array({0, 0, 0, 0}), "\"levelUpgradeFactory\" holds"},
        {"watchAdsPet", Array({0, -4, 1}), Array({0, 0, 1}), "\"watchAdsPet\" holds entries"},
        // Indexes and sizes keep to their ranges, at the nearest end.
        {"stage", INT_MAX, SaveGameController::kMaxStage,
         "\"stage\" holds 2147483647, outside 0 to 9999; loaded as 9999"},
        {"key_stage", -5, 0, "\"key_stage\" holds -5"},
        {"tutorial", -1, 0, "\"tutorial\" holds -1"},
        {"tutorial", 9, 3, "\"tutorial\" holds 9"},
        {"indexBoss", -3, 0, "\"indexBoss\" holds -3"},
        {"key_sound", 5, 1, "\"key_sound\" holds 5"},
        // A choice beyond today's tables is the default, not another real choice.
        {"idSkin", 99, 0, "\"idSkin\" holds 99, outside 0 to 14; loaded as the default 0"},
        {"idSkin", -1, 0, "\"idSkin\" holds -1"},
        {"idEffect", 10, -1, "\"idEffect\" holds 10, outside -1 to 9; loaded as the default -1"},
        {"key_language", 12, -1, "\"key_language\" holds 12, outside -1 to 11; loaded as the default -1"},
        {"key_language", 11, 11, ""},
        // A boss countdown no table could give, or no number, would hold every boss back: one is due.
        {"timeCountDownBoss", kInf, 0.0f, "\"timeCountDownBoss\" holds inf, past 100000; loaded as the default 0"},
        {"timeCountDownBoss", 1e38f, 0.0f, "\"timeCountDownBoss\" holds 1e+38"},
        {"timeCountDownBoss", nan, 0.0f, "\"timeCountDownBoss\" holds nan"},
        {"timeCountDownBoss", -3.0f, -3.0f, ""},
        // Arrays longer than today's keep their tail (a later build's skins, pets or slots), up to
        // a bound.
        {"levelSkin", Array({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}),
         Array({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}), ""},
        {"levelPet", Array({1, 0, 2, 1}), Array({1, 0, 2, 1}), ""},
        {"totalFruit", Array({1, 2, 3, 4, 5}), Array({1, 2, 3, 4, 5}), ""},
        {"levelSkin", Array(Counting(5000)), Array(Counting(1024)),
         "\"levelSkin\" holds 5000 entries, more than the 1024 kept; loaded as its first 1024"},
        {"key_playStage", Array(std::vector<int>(20000, 1)), Array(std::vector<int>(10000, 1)),
         "\"key_playStage\" holds 20000 entries, more than the 10000 kept"},
        // An entry of another kind resets its field to the default, never in silence.
        {"totalCoin", std::string("5"), 0,
         "\"totalCoin\" holds the text \"5\", not an integer; loaded as the default 0"},
        {"stage", 2.5f, 0, "\"stage\" holds the real 2.5, not an integer"},
        {"key_sound", nan, 1, "\"key_sound\" holds no number, not an integer; loaded as the default 1"},
        {"isFirstBoss", std::string("1"), 1, "\"isFirstBoss\" holds the text \"1\", not an integer"},
        {"saveTimeMakeProduct", 5, std::string(""), "\"saveTimeMakeProduct\" holds the integer 5, not text"},
        {"timeSpawnZombieGem", 3, 0.0f, "\"timeSpawnZombieGem\" holds the integer 3, not a real number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " stored as " + StoreEntry::Describe(c.stored));
        Value loaded = LoadOnTopOfTheSavedStore(c);
        EXPECT_EQ(loaded, c.loaded);
        if (c.logged.empty())
            EXPECT_FALSE(engine::Log::Contains("Save store:")) << LastLine();
        else
            EXPECT_TRUE(engine::Log::Contains(c.logged)) << LastLine();
    }
}

// Every key, whatever it holds: an entry of another kind than the key's loads the field's default
// (as a first start has it), so a default registered for a key cannot drift from the game's own.
TEST(StoredValues, AnEntryOfAnotherKindLoadsTheDefaultOfEveryKey) {
    std::vector<saved_store::Entry> defaults;
    {
        testing_world::TestWorld fresh;
        BossController::currentHp = 0;
        CreateBossController::timeCountDown = 0;
        ASSERT_TRUE(SaveGameController::SaveGame());
        for (const std::string& key : SaveGameController::Keys()) defaults.push_back({key, *fresh.store->Get(key)});
    }
    ASSERT_EQ(defaults.size(), 40u);
    for (const saved_store::Entry& d : defaults) {
        // Text for a number, a number for text.
        Value other = std::holds_alternative<std::string>(d.value) ? Value{7} : Value{std::string("7")};
        SCOPED_TRACE(d.key + " stored as " + StoreEntry::Describe(other));
        EXPECT_EQ(LoadOnTopOfTheSavedStore({d.key.c_str(), other, d.value, ""}), d.value);
        EXPECT_TRUE(engine::Log::Contains("\"" + d.key + "\" holds " + StoreEntry::Describe(other)) ||
                    engine::Log::Contains("Corrupt preference file for " + d.key))
            << LastLine();
    }
}

// The same through the file on disk, edited by hand: a whole number typed in as text, a real, or a
// real with no value (SQLite's NULL) under keys that hold integers.
TEST(StoredValues, EntriesOfAnotherKindInTheSqliteFileResetTheirFieldsAndAreLogged) {
    engine::test::TempDir dir;
    {
        engine::SqliteStore store(dir.Path());
        saved_store::PutAll(store, saved_store::Read());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / engine::SqliteStore::kFileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE prefs SET kind = 'text', value = '5' WHERE key = 'totalCoin';"
                           "UPDATE prefs SET kind = 'float', value = 2.5 WHERE key = 'stage';"
                           "UPDATE prefs SET kind = 'float', value = NULL WHERE key = 'key_sound';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    testing_world::TestWorld w;
    w.engine.SetService<engine::KeyValueStore>(std::make_shared<engine::SqliteStore>(dir.Path()));
    w.engine.CreateObject("Save")->AddComponent<SaveGameController>();
    EXPECT_EQ(GameManager::totalCoin, 0);
    EXPECT_EQ(GameManager::stage, 0);
    EXPECT_EQ(GameManager::key_sound, 1);
    EXPECT_EQ(GameManager::totalGem, 789);  // the rest of the save as it was
    EXPECT_TRUE(engine::Log::Contains("\"totalCoin\" holds the text \"5\", not an integer"));
    EXPECT_TRUE(engine::Log::Contains("\"stage\" holds the real 2.5, not an integer"));
    EXPECT_TRUE(engine::Log::Contains("\"key_sound\" holds no number, not an integer"));
}
