/*
 * Saves the game state to a key-value store and loads it back, with checks on first starts,
 * damaged entries, app events and refused writes. The state sits in static fields of GameManager
 * and the boss classes; SaveGame writes it out, and adding a SaveGameController reads it in at
 * once. Static fields keep their values from one controller to the next, so the round trip changes
 * them after saving: a match can then only come from the load.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Clock.h"
#include "game/boss/BossController.h"
#include "game/boss/CreateBossController.h"
#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/core/SaveGameController.h"
#include "game/core/TimeStamp.h"
#include "tests/support/TestWorld.h"

using namespace game;
using testing_world::TestWorld;

namespace {
SaveGameController* CreateController(TestWorld& w) {
    return w.engine.CreateObject("SaveGame")->AddComponent<SaveGameController>();
}
}  // namespace

TEST(SaveGame, FirstStartKeepsDefaultsAndLeavesTheFactoryStampEmpty) {
    TestWorld w;
    CreateController(w);
    EXPECT_EQ(GameManager::stage, 0);
    EXPECT_EQ(GameManager::totalCoin, 0);
    EXPECT_EQ(GameManager::levelSkin[0], 1);
    EXPECT_EQ(GameManager::idEffect, -1);
    EXPECT_EQ(GameManager::key_sound, 1);
    EXPECT_EQ(GameManager::key_language, -1);
    EXPECT_FALSE(GameManager::saveTimeMakeProduct.has_value());

    ASSERT_TRUE(SaveGameController::SaveGame());
    // A save writes all 40 keys, even when no field has changed since the start.
    EXPECT_EQ(w.store->Size(), 40u);
    EXPECT_EQ(SaveGameController::Keys().size(), 40u);
    EXPECT_EQ(w.store->GetString("saveTimeMakeProduct", "x"), "");
    EXPECT_EQ(w.store->GetString("totalFruit"), IntArrayCodec::Encode({0, 0, 0}));
    EXPECT_EQ(w.store->GetInt("isFirstBoss"), 1);

    // The next start stamps the factory with that start's time.
    w.clock->SetUnixMs(1781524800123);
    GameManager::ResetToDefaults();
    TestWorld w2;
    // The second world plays the next launch. It has its own clock but takes over the first
    // world's store, which must be in place as the engine's service before the controller loads.
    w2.store = w.store;
    w2.engine.SetService<engine::KeyValueStore>(w.store);
    w2.clock->SetUnixMs(1781524800123);
    CreateController(w2);
    ASSERT_TRUE(GameManager::saveTimeMakeProduct.has_value());
    EXPECT_EQ(TimeStamp::ToUnixMillis(*GameManager::saveTimeMakeProduct), 1781524800123);
}

// The stamp is one moment: a clock read for the seconds and again for the milliseconds mixes two.
TEST(SaveGame, TheFactoryStampReadsTheClockOnce) {
    // Each read moves the clock on by 999 ms, so a second read would give 1781524801998. Seconds
    // from the first read with milliseconds from the second would make 1781524800998, and the
    // other way round 1781524801999; a single read gives 1781524800999.
    struct Ticking : engine::Clock {
        std::int64_t ms = 1781524800999;
        engine::LocalDateTime Now() override {
            engine::LocalDateTime t = engine::LocalDateTime::FromUnixMs(ms, 0);
            ms += 999;
            return t;
        }
    };
    TestWorld w;
    auto clock = std::make_shared<Ticking>();
    w.engine.SetService<engine::Clock>(clock);
    // The store holds no stamp here, so the field is set by hand to the state in which the
    // controller takes one. A field with no value at all stays that way, as the first test shows.
    GameManager::saveTimeMakeProduct = "";
    CreateController(w);
    ASSERT_TRUE(GameManager::saveTimeMakeProduct.has_value());
    EXPECT_EQ(TimeStamp::ToUnixMillis(*GameManager::saveTimeMakeProduct), 1781524800999);
}

TEST(SaveGame, RoundTripOfEveryKindAndMissingKeysLeaveFields) {
    TestWorld w;
    GameManager::totalCoin = 1234;
    // 300 doesn't fit in one byte: a codec that kept only the low byte would return 44 here.
    GameManager::totalFruit = {0, 5, 300};
    GameManager::key_playStage = std::vector<int>(70, 1);
    GameManager::isFirstBoss = false;
    GameManager::timeSpawnZombieGem = 2.5f;
    CreateBossController::timeCountDown = 42.25f;
    BossController::currentHp = 77;
    GameManager::saveTimeMakeProduct = TimeStamp::FromUnixMillis(5000);
    ASSERT_TRUE(SaveGameController::SaveGame());
    w.store->DeleteKey("totalGem");

    GameManager::ResetToDefaults();
    // These two live outside GameManager and are cleared by hand, so the values checked below have
    // to come from the store.
    CreateBossController::timeCountDown = 0;
    BossController::currentHp = 0;
    GameManager::totalGem = 9;  // no stored key: stays
    CreateController(w);
    EXPECT_EQ(GameManager::totalCoin, 1234);
    EXPECT_EQ(GameManager::totalGem, 9);
    EXPECT_EQ(GameManager::totalFruit, (std::vector<int>{0, 5, 300}));
    EXPECT_EQ(GameManager::key_playStage.size(), 70u);  // longer arrays are kept as stored
    EXPECT_FALSE(GameManager::isFirstBoss);
    EXPECT_FLOAT_EQ(GameManager::timeSpawnZombieGem, 2.5f);
    EXPECT_FLOAT_EQ(CreateBossController::timeCountDown, 42.25f);
    EXPECT_EQ(BossController::currentHp, 77);
    EXPECT_EQ(TimeStamp::ToUnixMillis(*GameManager::saveTimeMakeProduct), 5000);
}

TEST(SaveGame, FlagsArraysAndBrokenEntriesOnLoad) {
    TestWorld w;
    // A stored 2 loads as false: the flag doesn't take every nonzero number as true.
    w.store->SetInt("isFirstBoss", 2);
    w.store->SetString("levelSkin", IntArrayCodec::Encode({1, 1}));                // short: padded
    // Base64Encode takes raw bytes, unlike Encode, so it can build entries that are valid Base64
    // but break the array format.
    w.store->SetString("numberQuest", IntArrayCodec::Base64Encode({1, 0}));        // bad length
    w.store->SetString("levelPet", IntArrayCodec::Base64Encode({2, 1, 0, 0, 0}));  // bad marker
    w.store->SetString("bonusDailyRewards", "%%%");                                // not Base64
    w.store->SetInt("levelEffect", 3);                                             // wrong kind
    // Emptied first, so the three zeros expected below show that the load restores the size even
    // when the entry is unusable.
    GameManager::numberQuest = {};
    CreateController(w);
    EXPECT_FALSE(GameManager::isFirstBoss);
    std::vector<int> skins(15, 0);
    skins[0] = skins[1] = 1;
    EXPECT_EQ(GameManager::levelSkin, skins);
    EXPECT_EQ(GameManager::numberQuest, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(GameManager::levelPet, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(GameManager::bonusDailyRewards, std::vector<int>(7, 0));
    EXPECT_EQ(GameManager::levelEffect, std::vector<int>(10, 0));
    EXPECT_TRUE(engine::Log::Contains("Corrupt preference file for numberQuest"));
    EXPECT_TRUE(engine::Log::Contains("levelPet is not a Int32 array"));
    EXPECT_TRUE(engine::Log::Contains("Corrupt preference file for bonusDailyRewards"));
    EXPECT_TRUE(engine::Log::Contains("Corrupt preference file for levelEffect"));
}

TEST(SaveGame, PauseResumeAndQuitSaveAndOnlyTheFirstControllerSurvivesLoads) {
    TestWorld w;
    w.engine.RegisterScene("A",
                           [&](engine::Engine& e) { e.CreateObject("SaveGame")->AddComponent<SaveGameController>(); });
    w.engine.LoadSceneNow("A");
    auto* first = SaveGameController::Instance();
    ASSERT_NE(first, nullptr);
    GameManager::totalCoin = 5;
    w.engine.SendApplicationPause(true);
    EXPECT_EQ(w.store->GetInt("totalCoin"), 5);
    GameManager::totalCoin = 6;
    w.engine.SendApplicationPause(false);
    EXPECT_EQ(w.store->GetInt("totalCoin"), 6);

    // The next scene brings a second copy: it reloads the state, then goes.
    GameManager::totalCoin = 99;
    // The 99 is never saved, and changing the scene doesn't save it either. The second copy loads
    // the stored 6 over it, so unsaved changes are lost when a scene brings another controller.
    w.engine.LoadScene("A");
    w.RunFrames(2);
    EXPECT_EQ(GameManager::totalCoin, 6);
    EXPECT_EQ(SaveGameController::Instance(), first);
    EXPECT_EQ(w.engine.FindAll<SaveGameController>().size(), 1u);
    GameManager::totalCoin = 7;
    w.engine.SendApplicationQuit();
    EXPECT_EQ(w.store->GetInt("totalCoin"), 7);
}

TEST(SaveGame, ARefusedSaveKeepsThePreviousOneWhole) {
    TestWorld w;
    GameManager::totalCoin = 10;
    ASSERT_TRUE(SaveGameController::SaveGame());
    GameManager::totalCoin = 20;
    w.store->SetWritesFail(true);
    // A refused save reports false, and the stored 10 must survive the attempt to write 20.
    EXPECT_FALSE(SaveGameController::SaveGame());
    w.store->SetWritesFail(false);
    EXPECT_EQ(w.store->GetInt("totalCoin"), 10);
}
