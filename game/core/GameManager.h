#pragma once

// The game state: every piece of mutable progress, as static fields that every component reads and
// writes directly. They live for the whole run, across scene loads; the save controller fills them
// from the store and writes them back.

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class GameManager : public engine::Component {
  public:
    // Currencies and carried goods.
    static int totalCoin;
    static int totalGem;
    static int totalWood;
    static std::vector<int> totalFruit;  // 3: units carried per quest slot
    static int totalPointFruit;

    // Progression.
    static int stage;
    static int key_stage;
    static std::vector<int> numberQuest;  // 3
    static int tutorial;
    static int woodOpenBridge;
    static int isUnlockBridge;
    static int deliverySell;
    static int deliveryQuest;
    static int indexBoss;
    static bool isFirstBoss;
    static std::vector<int> key_playStage;  // 60
    static int countTimeBooster;

    // Equipment and collection.
    static int idSkin;
    static std::vector<int> levelSkin;  // 15, skin 0 owned
    static int idEffect;
    static std::vector<int> levelEffect;  // 10
    static int totalWatchAds;
    static std::vector<int> levelPet;     // 3
    static std::vector<int> watchAdsPet;  // 3

    // Upgrade levels.
    static std::vector<int> levelUpgradeBlade;     // 4: evolution, spin speed, count, size
    static std::vector<int> levelUpgradeCapacity;  // 2: walking speed, capacity
    static std::vector<int> levelUpgradeDelivery;  // 2: selling farmer, quest farmer
    static std::vector<int> levelUpgradeFactory;   // 4: product, speed, quality, capacity

    // Daily state and offers.
    static int saveDay;
    static std::vector<int> bonusDailyRewards;  // 7
    static int countDailyReward;
    static std::vector<int> firstTimeBooster;   // 3
    static std::vector<int> firstTimeDelivery;  // 2
    static float timeBonusCoin;
    static bool isIncreaseCoin;
    static float timeAds;

    // Factory.
    static int amountProduct;
    static std::optional<std::string> saveTimeMakeProduct;  // no value until the first start fixes it
    static int maxProduct;

    // Settings.
    static int key_sound;
    static int key_music;
    static int key_language;

    // Player tuning and run flags.
    static int maxPointFruit;
    static std::vector<float> increaseSkin;  // 4
    static bool isTest;
    // Written by the analytics start-up check, which may run on another thread.
    static std::atomic<bool> isAvailableAnalytics;
    static float timeSpawnZombieGem;

    // Analytics reports; each is dropped while the analytics service has not said it can run.
    static void LogPlayStage(int stage_id);
    static void LogShowOfferBooster(int booster_id);
    static void LogVideoSuccessBooster(int booster_id);
    static void LogShowOfferSkinBooster(int booster_skin_id);
    static void LogVideoSuccessSkinBooster(int booster_skin_id);

    // The defaults of a fresh start; the app's start, and tests, begin from them.
    static void ResetToDefaults();

    // The defaults of the int-array fields, by save key; empty when the key names no such field.
    static std::vector<int> DefaultArray(const std::string& key);
};

}  // namespace game
