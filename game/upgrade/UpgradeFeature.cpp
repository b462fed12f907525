#include "game/upgrade/UpgradeFeature.h"

#include "engine/core/GameObject.h"
#include "game/services/AdsVideoController.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/UIGameplay.h"
#include "game/upgrade/UpgradePanelTemplate.h"
#include "game/upgrade/UpgradeTuning.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"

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
    f.areas = {{"Upgrade", [](GameplayContext& context, engine::GameObject&) {
                    if (auto* screen = context.screen.Get()) screen->ShowUIUpgrade();
                }}};
    f.panels = {{UIGameplay::kPanelUpgrade,
                 [](engine::GameObject& root) { UpgradePanelTemplate::Build(root, Tuning<UpgradeTuning>()); },
                 [](IGameplayScreen& screen) { screen.ShowUIUpgrade(); }}};
    f.tuning = {TuningLoader::Keeping<UpgradeTuning>({"upgrade.json"})};
    f.templates = [](engine::Engine& e) { UpgradePanelTemplate::RegisterBurst(e); };
    Features::Add(std::move(f));
}

}  // namespace game
