#include "game/delivery/DeliveryFeature.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/PlacementKeys.h"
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
    Features::Add(std::move(f));
}

}  // namespace game
