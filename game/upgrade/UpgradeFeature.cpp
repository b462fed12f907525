/*
 * Bundles the upgrade hut's parts into one Feature and hands it to the registry: three saved level
 * arrays, four advert rewards, the touch area, the panel, the price file, the burst template and
 * the bot's skill. Touching the area asks the screen to show the panel. The callbacks stored here
 * run later, so registration itself neither builds a panel nor reads upgrade.json.
 */
#include "game/upgrade/UpgradeFeature.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/IGameplayScreen.h"
#include "game/upgrade/SystemUpgrade.h"
#include "game/upgrade/UpgradeBotSkill.h"
#include "game/upgrade/UpgradePanelTemplate.h"
#include "game/upgrade/UpgradeTuning.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void UpgradeFeature::Register() {
    Feature f;
    f.name = "upgrade";
    f.storeKeys = {
        StoreKey::IntArray(31, "levelUpgradeBlade", &GameManager::levelUpgradeBlade,
                           GameManager::DefaultArray("levelUpgradeBlade"), StoreKey::kCount),
        StoreKey::IntArray(32, "levelUpgradeCapacity", &GameManager::levelUpgradeCapacity,
                           GameManager::DefaultArray("levelUpgradeCapacity"), StoreKey::kCount),
        StoreKey::IntArray(33, "levelUpgradeDelivery", &GameManager::levelUpgradeDelivery,
                           GameManager::DefaultArray("levelUpgradeDelivery"), StoreKey::kCount),
    };
    f.rewards = {
        {AdsRewardType::UpgradeBlade, {PlacementKeys::R_UpgradeBlade}},
        {AdsRewardType::UpgradeCapacity, {PlacementKeys::R_UpgradeCapacity}},
        {AdsRewardType::EvolveBlade, {PlacementKeys::R_EvolveBlade}},
        {AdsRewardType::UpgradeDelivery, {PlacementKeys::R_UpgradeDelivery}},
    };
    // The screen is looked up at each touch. When the context has none, the touch does nothing.
    f.areas = {{"Upgrade", [](GameplayContext& context, engine::GameObject&) {
                    if (auto* screen = context.screen.Get()) screen->ShowUIUpgrade();
                }}};
    // The tuning is fetched inside the build callback, not captured here: the loader that keeps
    // those values is itself only being registered a few lines below.
    f.panels = {{SystemUpgrade::kPath, PanelPlace::Bottom,
                 [](engine::GameObject& root) { UpgradePanelTemplate::Build(root, Tuning<UpgradeTuning>()); },
                 [](IGameplayScreen& screen) { screen.ShowUIUpgrade(); }}};
    f.tuning = {TuningLoader::Keeping<UpgradeTuning>({"upgrade.json"})};
    f.templates = [](engine::Engine& e) { UpgradePanelTemplate::RegisterBurst(e); };
    f.botSkills = {UpgradeBotSkill::Skill()};
    Features::Add(std::move(f));
}

}  // namespace game
