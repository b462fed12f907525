#include "game/upgrade/UpgradeFeature.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/UIGameplay.h"
#include "game/upgrade/UpgradePanelTemplate.h"
#include "game/upgrade/UpgradeTuning.h"
#include "game/wiring/Features.h"

namespace game {

void UpgradeFeature::Register() {
    Feature f;
    f.name = "upgrade";
    f.storeKeys = {
        StoreKey::IntArray(31, "levelUpgradeBlade", &GameManager::levelUpgradeBlade,
                           GameManager::DefaultArray("levelUpgradeBlade")),
        StoreKey::IntArray(32, "levelUpgradeCapacity", &GameManager::levelUpgradeCapacity,
                           GameManager::DefaultArray("levelUpgradeCapacity")),
        StoreKey::IntArray(33, "levelUpgradeDelivery", &GameManager::levelUpgradeDelivery,
                           GameManager::DefaultArray("levelUpgradeDelivery")),
    };
    f.rewards = {
        {AdsRewardType::UpgradeBlade, {PlacementKeys::R_UpgradeBlade}},
        {AdsRewardType::UpgradeCapacity, {PlacementKeys::R_UpgradeCapacity}},
        {AdsRewardType::EvolveBlade, {PlacementKeys::R_EvolveBlade}},
        {AdsRewardType::UpgradeDelivery, {PlacementKeys::R_UpgradeDelivery}},
    };
    f.areas = {{"Upgrade", [](PlayerController& p, engine::GameObject&) {
                    if (auto* ui = p.uiGamePlay.Get()) ui->ShowUIUpgrade();
                }}};
    f.panels = {{UIGameplay::kPanelUpgrade,
                 [](engine::GameObject& root) { UpgradePanelTemplate::Build(root, UpgradeTuning::Load()); },
                 [](IGameplayScreen& screen) { screen.ShowUIUpgrade(); }}};
    f.tuning = {{{"upgrade.json"}, [](const std::filesystem::path& dir) { UpgradeTuning::LoadFrom(dir); }}};
    f.templates = [](engine::Engine& e) { UpgradePanelTemplate::RegisterBurst(e); };
    Features::Add(std::move(f));
}

}  // namespace game
