#include "game/boost/BoostFeature.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/PlacementKeys.h"
#include "game/wiring/Features.h"

namespace game {

void BoostFeature::Register() {
    Feature f;
    f.name = "boost";
    // A booster box offers storage (0), blade power (1) or speed (2), each with its own placement.
    f.rewards = {
        {6,
         {PlacementKeys::R_Booster_Capacity, PlacementKeys::R_Booster_Blade, PlacementKeys::R_Booster_Speed},
         &AdsVideoController::systemBooster},
        {7, {PlacementKeys::R_Booster_Coin}, &AdsVideoController::uiGameplay},
        {10, {PlacementKeys::R_Booster_Skin}, &AdsVideoController::systemSkinBooster},
    };
    f.areas = {
        {"Booster", [](PlayerController& p, engine::GameObject& box) { p.TriggerBooster(box); }},
        {"BoosterSkin", [](PlayerController& p, engine::GameObject& box) { p.TriggerBoosterSkin(box); }},
    };
    Features::Add(std::move(f));
}

}  // namespace game
