#include "game/delivery/DeliveryFeature.h"

#include "engine/core/GameObject.h"
#include "game/delivery/DeliveryPanelTemplate.h"
#include "game/delivery/DeliveryTuning.h"
#include "game/delivery/SystemDelivery.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void DeliveryFeature::Register() {
    Feature f;
    f.name = "delivery";
    f.rewards = {
        {4, {PlacementKeys::R_FarmerSell}, &AdsVideoController::systemDelivery},
        {5, {PlacementKeys::R_FarmerQuest}, &AdsVideoController::systemDelivery},
    };
    f.areas = {
        {"ShopFarmer", [](PlayerController& p, engine::GameObject& farmer) { p.TriggerShopFarmer(farmer); }},
        {"QuestFarmer", [](PlayerController& p, engine::GameObject& farmer) { p.TriggerQuestFarmer(farmer); }},
    };
    // Opened by name it offers the selling farmer.
    f.panels = {{SystemDelivery::kPath, PanelPlace::Bottom,
                 [](engine::GameObject& root) { DeliveryPanelTemplate::Build(root, DeliveryTuning::Load()); },
                 [](IGameplayScreen& screen) { screen.ShowUIDelivery(0); }}};
    f.tuning = {{{"delivery.json"}, [](const std::filesystem::path& dir) { DeliveryTuning::LoadFrom(dir); }}};
    Features::Add(std::move(f));
}

}  // namespace game
