#include "game/boost/BoostFeature.h"

#include "engine/core/GameObject.h"
#include "game/boost/BoostTemplates.h"
#include "game/boost/BoostTuning.h"
#include "game/boost/SystemBooster.h"
#include "game/boost/SystemSkinBooster.h"
#include "game/boost/TimedBoosts.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void BoostFeature::Register() {
    Feature f;
    f.name = "boost";
    // A booster box offers storage (0), blade power (1) or speed (2), each with its own placement.
    f.rewards = {
        {TimedBoosts::kRewardBooster,
         {PlacementKeys::R_Booster_Capacity, PlacementKeys::R_Booster_Blade, PlacementKeys::R_Booster_Speed},
         &AdsVideoController::systemBooster},
        {TimedBoosts::kRewardIncreaseCoin, {PlacementKeys::R_Booster_Coin}, &AdsVideoController::uiGameplay},
        {TimedBoosts::kRewardSkinBooster, {PlacementKeys::R_Booster_Skin}, &AdsVideoController::systemSkinBooster},
    };
    f.areas = {
        {"Booster", [](PlayerController& p, engine::GameObject& box) { p.TriggerBooster(box); }},
        {"BoosterSkin", [](PlayerController& p, engine::GameObject& box) { p.TriggerBoosterSkin(box); }},
    };
    // Opened by name for a look at them: blade power (the first box of every save) and skin 7.
    f.panels = {
        {SystemBooster::kPath, PanelPlace::Bottom, BoostTemplates::BuildSystemBooster,
         [](IGameplayScreen& screen) { screen.ShowUIBooster(1, nullptr); }},
        {SystemSkinBooster::kPath, PanelPlace::Bottom, BoostTemplates::BuildSystemSkinBooster,
         [](IGameplayScreen& screen) { screen.ShowUISkinBooster(0, nullptr); }},
    };
    f.tuning = {{{"boost.json"}, [](const std::filesystem::path& dir) { BoostTuning::LoadFrom(dir); }}};
    f.templates = [](engine::Engine& e) { BoostTemplates::Register(e); };
    f.wire = [](GameplayContext& context) { BoostTemplates::Wire(context); };
    Features::Add(std::move(f));
}

}  // namespace game
