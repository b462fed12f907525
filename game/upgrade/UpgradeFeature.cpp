#include "game/upgrade/UpgradeFeature.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/IGameplayScreen.h"
#include "game/upgrade/SystemUpgrade.h"
#include "game/upgrade/UpgradePanelTemplate.h"
#include "game/upgrade/UpgradeTuning.h"
#include "game/wiring/Features.h"

namespace game {

void UpgradeFeature::Register() {
    Feature f;
    f.name = "upgrade";
    f.rewards = {
        {0, {PlacementKeys::R_UpgradeBlade}, &AdsVideoController::systemUpgrade},
        {1, {PlacementKeys::R_UpgradeCapacity}, &AdsVideoController::systemUpgrade},
        {2, {PlacementKeys::R_EvolveBlade}, &AdsVideoController::systemUpgrade},
        {3, {PlacementKeys::R_UpgradeDelivery}, &AdsVideoController::systemUpgrade},
    };
    f.areas = {{"Upgrade", [](PlayerController& p, engine::GameObject&) {
                    if (auto* ui = p.uiGamePlay.Get()) ui->ShowUIUpgrade();
                }}};
    f.panels = {{SystemUpgrade::kPath, PanelPlace::Bottom,
                 [](engine::GameObject& root) { UpgradePanelTemplate::Build(root, UpgradeTuning::Load()); },
                 [](IGameplayScreen& screen) { screen.ShowUIUpgrade(); }}};
    f.tuning = {{{"upgrade.json"}, [](const std::filesystem::path& dir) { UpgradeTuning::LoadFrom(dir); }}};
    f.templates = [](engine::Engine& e) { UpgradePanelTemplate::RegisterBurst(e); };
    Features::Add(std::move(f));
}

}  // namespace game
