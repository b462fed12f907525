/*
 * Describes the hiring of the delivery farmers as one Feature record and adds it to the feature
 * list. The saved hire flags and the farmers' touch areas meet here: the areas read the flags to
 * choose between handing over a load and opening the panel, and the panel and its adverts set
 * them.
 */
#include "game/delivery/DeliveryFeature.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/delivery/DeliveryBotSkill.h"
#include "game/delivery/DeliveryPanelTemplate.h"
#include "game/delivery/DeliveryTuning.h"
#include "game/delivery/FarmerArea.h"
#include "game/delivery/SystemDelivery.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void DeliveryFeature::Register() {
    Feature f;
    f.name = "delivery";
    // The first two are the hire flags, 0 while not hired. The array is indexed by farmer, 0
    // selling and 1 quest, and turns nonzero once his free hire is used.
    f.storeKeys = {
        StoreKey::Int(10, "deliverySell", &GameManager::deliverySell, 0),
        StoreKey::Int(11, "deliveryQuest", &GameManager::deliveryQuest, 0),
        StoreKey::IntArray(29, "firstTimeDelivery", &GameManager::firstTimeDelivery,
                           GameManager::DefaultArray("firstTimeDelivery")),
    };
    // SystemDelivery::VideoSuccess tells these two types apart and ignores others, so a further
    // type needs a branch there too.
    f.rewards = {
        {AdsRewardType::DeliverySell, {PlacementKeys::R_FarmerSell}},
        {AdsRewardType::DeliveryQuest, {PlacementKeys::R_FarmerQuest}},
    };
    f.areas = {{"ShopFarmer", &FarmerArea::TouchShopFarmer}, {"QuestFarmer", &FarmerArea::TouchQuestFarmer}};
    // Opened by name it offers the selling farmer.
    f.panels = {{SystemDelivery::kPath, PanelPlace::Bottom,
                 [](engine::GameObject& root) { DeliveryPanelTemplate::Build(root, Tuning<DeliveryTuning>()); },
                 [](IGameplayScreen& screen) { screen.ShowUIDelivery(0); }}};
    f.tuning = {TuningLoader::Keeping<DeliveryTuning>({"delivery.json"})};
    f.botSkills = {DeliveryBotSkill::Skill()};
    Features::Add(std::move(f));
}

}  // namespace game
