// Saves written before the store keys were spread over the features must load as they did: the
// fixture is such a save, every one of its 40 entries with a value of its own, in the order the
// save wrote them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/MemoryStore.h"
#include "game/boss/BossController.h"
#include "game/boss/CreateBossController.h"
#include "game/core/GameManager.h"
#include "game/core/SaveGameController.h"
#include "game/core/TimeStamp.h"
#include "tests/game/core/SavedStoreFile.h"
#include "tests/support/TestWorld.h"

using namespace game;
using GM = GameManager;
using Value = engine::KeyValueStore::Value;

namespace {

using saved_store::Entry;

// Remembers every write, in order.
struct RecordingStore : engine::MemoryStore {
    std::vector<Entry> writes;

  protected:
    bool Write(const std::string& key, const Value& value) override {
        writes.push_back({key, value});
        return MemoryStore::Write(key, value);
    }
};

}  // namespace

TEST(SavedStore, AnEarlierSaveLoadsEveryValueAndIsWrittenBackEntryForEntryInItsOrder) {
    const std::vector<Entry> saved = saved_store::Read();
    ASSERT_EQ(saved.size(), 40u);
    testing_world::TestWorld w;
    auto store = std::make_shared<RecordingStore>();
    w.engine.SetService<engine::KeyValueStore>(store);
    saved_store::PutAll(*store, saved);
    BossController::currentHp = 0;
    CreateBossController::timeCountDown = 0;
    w.engine.CreateObject("SaveGame")->AddComponent<SaveGameController>();
    // An ordinary save breaks no load rule.
    EXPECT_FALSE(engine::Log::Contains("Save store:"));

    // The game's own keys.
    EXPECT_EQ(GM::key_stage, 7);
    EXPECT_EQ(GM::stage, 6);
    EXPECT_EQ(GM::totalCoin, 123456);
    EXPECT_EQ(GM::totalGem, 789);
    EXPECT_EQ(GM::totalWood, 45);
    EXPECT_EQ(GM::totalPointFruit, 67);
    EXPECT_EQ(GM::tutorial, 2);
    EXPECT_EQ(GM::woodOpenBridge, 30);
    EXPECT_EQ(GM::isUnlockBridge, 1);
    EXPECT_EQ(GM::totalWatchAds, 21);
    EXPECT_EQ(GM::totalFruit, (std::vector<int>{0, 5, 300}));
    EXPECT_EQ(GM::numberQuest, (std::vector<int>{4, 8, 15}));
    std::vector<int> played(60, 0);
    for (int i = 0; i <= 7; ++i) played[i] = 1;
    EXPECT_EQ(GM::key_playStage, played);
    // The shop's.
    EXPECT_EQ(GM::idSkin, 3);
    EXPECT_EQ(GM::idEffect, 5);
    EXPECT_EQ(GM::levelSkin, (std::vector<int>{1, 0, 2, 5, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 3}));
    EXPECT_EQ(GM::levelEffect, (std::vector<int>{1, 0, 0, 1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(GM::levelPet, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(GM::watchAdsPet, (std::vector<int>{0, 3, 1}));
    // The settings'.
    EXPECT_EQ(GM::key_sound, 0);
    EXPECT_EQ(GM::key_music, 1);
    EXPECT_EQ(GM::key_language, 4);
    // The delivery farmers'.
    EXPECT_EQ(GM::deliverySell, 1);
    EXPECT_EQ(GM::deliveryQuest, 0);
    EXPECT_EQ(GM::firstTimeDelivery, (std::vector<int>{0, 1}));
    // The daily reward's.
    EXPECT_EQ(GM::saveDay, 123);
    EXPECT_EQ(GM::bonusDailyRewards, (std::vector<int>{2, 2, 2, 1, 0, 0, 0}));
    // The factory's.
    EXPECT_EQ(GM::amountProduct, 17);
    ASSERT_TRUE(GM::saveTimeMakeProduct.has_value());
    EXPECT_EQ(TimeStamp::ToUnixMillis(*GM::saveTimeMakeProduct), 1781524800123);
    EXPECT_EQ(GM::levelUpgradeFactory, (std::vector<int>{1, 2, 3, 4}));
    // The boss's.
    EXPECT_EQ(GM::indexBoss, 2);
    EXPECT_EQ(BossController::currentHp, 777);
    EXPECT_FLOAT_EQ(CreateBossController::timeCountDown, 42.25f);
    EXPECT_FALSE(GM::isFirstBoss);
    // The boosts'.
    EXPECT_EQ(GM::countTimeBooster, 1);
    EXPECT_EQ(GM::firstTimeBooster, (std::vector<int>{1, 0, 1}));
    // The upgrades'.
    EXPECT_EQ(GM::levelUpgradeBlade, (std::vector<int>{2, 9, 3, 11}));
    EXPECT_EQ(GM::levelUpgradeCapacity, (std::vector<int>{6, 13}));
    EXPECT_EQ(GM::levelUpgradeDelivery, (std::vector<int>{4, 7}));
    // The zombies'.
    EXPECT_FLOAT_EQ(GM::timeSpawnZombieGem, 2.5f);

    store->writes.clear();
    ASSERT_TRUE(SaveGameController::SaveGame());
    ASSERT_EQ(store->writes.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(store->writes[i].key, saved[i].key) << "entry " << i + 1;
        EXPECT_EQ(store->writes[i].value, saved[i].value) << saved[i].key;  // the same kind and value
    }
    std::vector<std::string> names;
    for (const Entry& e : saved) names.push_back(e.key);
    EXPECT_EQ(SaveGameController::Keys(), names);
}
