/*
 * Defines the static game state, its starting values and the analytics reports. Each field's
 * starting value appears twice, in its definition and in ResetToDefaults, and the two have to
 * agree so that a reset equals a fresh process. DefaultArray gives the lengths of the int arrays
 * by save key, and ResetToDefaults takes them from there. The Log methods all pass through LogOne,
 * which decides whether a report is sent.
 */
#include "game/core/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/services/AnalyticsService.h"

namespace game {

namespace {
// Shared by the definition of levelSkin and by DefaultArray, so both start with skin 0 at level 1
// and the other 14 at 0.
std::vector<int> LevelSkinDefault() {
    std::vector<int> v(15, 0);
    v[0] = 1;
    return v;
}
}  // namespace

int GameManager::totalCoin = 0;
int GameManager::totalGem = 0;
int GameManager::totalWood = 0;
std::vector<int> GameManager::totalFruit(3, 0);
int GameManager::totalPointFruit = 0;
int GameManager::stage = 0;
int GameManager::key_stage = 0;
std::vector<int> GameManager::numberQuest(3, 0);
int GameManager::tutorial = 0;
int GameManager::woodOpenBridge = 0;
int GameManager::isUnlockBridge = 0;
int GameManager::deliverySell = 0;
int GameManager::deliveryQuest = 0;
int GameManager::indexBoss = 0;
bool GameManager::isFirstBoss = true;
std::vector<int> GameManager::key_playStage(60, 0);
int GameManager::countTimeBooster = 0;
int GameManager::idSkin = 0;
// The helper is defined above in the same file and uses no other static field, so this start-up
// call does not depend on initialisation order.
std::vector<int> GameManager::levelSkin = LevelSkinDefault();
int GameManager::idEffect = -1;
std::vector<int> GameManager::levelEffect(10, 0);
int GameManager::totalWatchAds = 0;
std::vector<int> GameManager::levelPet(3, 0);
std::vector<int> GameManager::watchAdsPet(3, 0);
std::vector<int> GameManager::levelUpgradeBlade(4, 0);
std::vector<int> GameManager::levelUpgradeCapacity(2, 0);
std::vector<int> GameManager::levelUpgradeDelivery(2, 0);
std::vector<int> GameManager::levelUpgradeFactory(4, 0);
int GameManager::saveDay = -1;
std::vector<int> GameManager::bonusDailyRewards(7, 0);
int GameManager::countDailyReward = 0;
std::vector<int> GameManager::firstTimeBooster(3, 0);
std::vector<int> GameManager::firstTimeDelivery(2, 0);
float GameManager::timeBonusCoin = 0;
bool GameManager::isIncreaseCoin = false;
float GameManager::timeAds = 0;
int GameManager::amountProduct = 0;
// Starts without a value, which keeps "never set" distinct from an empty string.
std::optional<std::string> GameManager::saveTimeMakeProduct;
int GameManager::maxProduct = 100;
int GameManager::key_sound = 1;
int GameManager::key_music = 1;
int GameManager::key_language = -1;
int GameManager::maxPointFruit = 100;
std::vector<float> GameManager::increaseSkin(4, 0.0f);
bool GameManager::isTest = false;
std::atomic<bool> GameManager::isAvailableAnalytics{false};
float GameManager::timeSpawnZombieGem = 0;

namespace {
// Sends one event with a single integer parameter. The report is silently dropped when the flag is
// off, no engine is current or the service is not there, so callers need no checks and it is not
// queued for later.
void LogOne(const char* event, const char* parameter, int value) {
    // The flag is atomic because another thread may set it while the game is reporting.
    if (!GameManager::isAvailableAnalytics) return;
    auto* e = engine::Engine::CurrentOrNull();
    auto* analytics = e ? e->GetService<engine::AnalyticsService>() : nullptr;
    if (analytics) analytics->LogEvent(event, {{parameter, static_cast<std::int64_t>(value)}});
}
}  // namespace

void GameManager::LogPlayStage(int stage_id) { LogOne("play_stage", "stage_id", stage_id); }
void GameManager::LogShowOfferBooster(int booster_id) { LogOne("show_offer_booster", "booster_id", booster_id); }
// Both success reports go out under names beginning with "click_video", so search the analytics
// data for those and not for the method names.
void GameManager::LogVideoSuccessBooster(int booster_id) { LogOne("click_video_booster", "booster_id", booster_id); }
void GameManager::LogShowOfferSkinBooster(int booster_skin_id) {
    LogOne("show_offer_skin_booster", "booster_skin_id", booster_skin_id);
}
void GameManager::LogVideoSuccessSkinBooster(int booster_skin_id) {
    LogOne("click_video_skin_booster", "booster_skin_id", booster_skin_id);
}

// Keys are compared exactly, so a misspelt or new key falls through to the empty vector, and
// indexing that would be out of range. A new int-array field needs its key here as well as a line
// in ResetToDefaults. Each call returns its own vector, so changing one result does not affect
// later defaults.
std::vector<int> GameManager::DefaultArray(const std::string& key) {
    if (key == "totalFruit" || key == "numberQuest" || key == "levelPet" || key == "watchAdsPet" ||
        key == "firstTimeBooster")
        return std::vector<int>(3, 0);
    if (key == "firstTimeDelivery" || key == "levelUpgradeCapacity" || key == "levelUpgradeDelivery")
        return std::vector<int>(2, 0);
    if (key == "levelUpgradeBlade" || key == "levelUpgradeFactory") return std::vector<int>(4, 0);
    if (key == "levelSkin") return LevelSkinDefault();
    if (key == "key_playStage") return std::vector<int>(60, 0);
    if (key == "bonusDailyRewards") return std::vector<int>(7, 0);
    if (key == "levelEffect") return std::vector<int>(10, 0);
    return {};
}

// Covers every static field of the class, including settings and run flags, and touches memory
// only: nothing here writes to the save store.
void GameManager::ResetToDefaults() {
    totalCoin = totalGem = totalWood = totalPointFruit = 0;
    totalFruit = DefaultArray("totalFruit");
    stage = key_stage = tutorial = woodOpenBridge = isUnlockBridge = 0;
    deliverySell = deliveryQuest = indexBoss = countTimeBooster = 0;
    numberQuest = DefaultArray("numberQuest");
    isFirstBoss = true;
    key_playStage = DefaultArray("key_playStage");
    idSkin = 0;
    levelSkin = DefaultArray("levelSkin");
    idEffect = -1;
    levelEffect = DefaultArray("levelEffect");
    totalWatchAds = 0;
    levelPet = DefaultArray("levelPet");
    watchAdsPet = DefaultArray("watchAdsPet");
    levelUpgradeBlade = DefaultArray("levelUpgradeBlade");
    levelUpgradeCapacity = DefaultArray("levelUpgradeCapacity");
    levelUpgradeDelivery = DefaultArray("levelUpgradeDelivery");
    levelUpgradeFactory = DefaultArray("levelUpgradeFactory");
    saveDay = -1;
    bonusDailyRewards = DefaultArray("bonusDailyRewards");
    countDailyReward = 0;
    firstTimeBooster = DefaultArray("firstTimeBooster");
    firstTimeDelivery = DefaultArray("firstTimeDelivery");
    timeBonusCoin = 0;
    isIncreaseCoin = false;
    timeAds = 0;
    amountProduct = 0;
    // Goes back to having no value, not to an empty string.
    saveTimeMakeProduct.reset();
    maxProduct = 100;
    key_sound = key_music = 1;
    key_language = -1;
    maxPointFruit = 100;
    // Set directly because these are floats, and DefaultArray serves only int arrays.
    increaseSkin.assign(4, 0.0f);
    isTest = false;
    // Reports stop after a reset until the analytics check sets the flag again.
    isAvailableAnalytics = false;
    timeSpawnZombieGem = 0;
}

}  // namespace game
