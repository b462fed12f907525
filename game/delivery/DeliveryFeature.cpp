#include "game/delivery/DeliveryFeature.h"

#include "engine/core/GameObject.h"
#include "game/delivery/DeliveryPanelTemplate.h"
#include "game/delivery/DeliveryTuning.h"
#include "game/delivery/FarmerArea.h"
#include "game/services/AdsVideoController.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/Features.h"

namespace game {

void DeliveryFeature::Register() {
    Feature f;
    f.name = "delivery";
    f.rewards = {
        {4, {PlacementKeys::R_FarmerSell}, &AdsVideoController::systemDelivery},
        {5, {PlacementKeys::R_FarmerQuest}, &AdsVideoController::systemDelivery},
    };
    f.areas = {{"ShopFarmer", &FarmerArea::TouchShopFarmer}, {"QuestFarmer", &FarmerArea::TouchQuestFarmer}};
    // Opened by name it offers the selling farmer.
    f.panels = {{UIGameplay::kPanelDelivery,
                 [](engine::GameObject& root) { DeliveryPanelTemplate::Build(root, Tuning<DeliveryTuning>()); },
                 [](IGameplayScreen& screen) { screen.ShowUIDelivery(0); }}};
    f.tuning = {TuningLoader::Keeping<DeliveryTuning>({"delivery.json"})};
    Features::Add(std::move(f));
}

}  // namespace game
