#include "game/shop/ShopFeature.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/PlacementKeys.h"
#include "game/shop/ShopTemplate.h"
#include "game/shop/ShopTuning.h"
#include "game/shop/SystemShop.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void ShopFeature::Register() {
    Feature f;
    f.name = "shop";
    f.rewards = {
        {11, {PlacementKeys::R_Booster_Pet}, &AdsVideoController::systemShop},
    };
    f.areas = {{"Shop", [](PlayerController& p, engine::GameObject&) { p.TriggerShop(); }}};
    f.panels = {{SystemShop::kPath, PanelPlace::Bottom, [](engine::GameObject& root) { ShopTemplate::Build(root); },
                 [](IGameplayScreen& screen) { screen.ShowUIShop(); }}};
    f.tuning = {{{"shop.json"}, [](const std::filesystem::path& dir) { ShopTuning::LoadFrom(dir); }}};
    Features::Add(std::move(f));
}

}  // namespace game
