#include "game/shop/ShopFeature.h"

#include "engine/core/GameObject.h"
#include "game/services/AdsVideoController.h"
#include "game/services/PlacementKeys.h"
#include "game/shop/ShopArea.h"
#include "game/shop/ShopTemplate.h"
#include "game/shop/ShopTuning.h"
#include "game/ui/IGameplayScreen.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/Features.h"

namespace game {

void ShopFeature::Register() {
    Feature f;
    f.name = "shop";
    f.rewards = {
        {11, {PlacementKeys::R_Booster_Pet}, &AdsVideoController::systemShop},
    };
    f.areas = {{"Shop", &ShopArea::Touch}};
    f.panels = {{UIGameplay::kPanelShop, [](engine::GameObject& root) { ShopTemplate::Build(root); },
                 [](IGameplayScreen& screen) { screen.ShowUIShop(); }}};
    f.tuning = {TuningLoader::Keeping<ShopTuning>({"shop.json"}, &ShopTuning::CheckedFrom)};
    Features::Add(std::move(f));
}

}  // namespace game
