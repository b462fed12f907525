#pragma once

// Builds the two delivery farmers on a map object: the tag and trigger box of the hand-over
// area, the farmer's figure as a child (the only part that walks), the hand-over marker on the
// ground and, for the quest farmer, his sign with the stage's rows.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class FarmerQuest;
class FarmerShop;

struct FarmerTemplate {
    static constexpr const char* kShopTag = "ShopFarmer";
    static constexpr const char* kQuestTag = "QuestFarmer";
    static constexpr const char* kShopSkeleton = "SkeletonDelivery/Farmer_Sell";
    static constexpr const char* kQuestSkeleton = "SkeletonDelivery/Farmer_Quest";
    // The hand-over area of a farmer drawn as a point on the map.
    static constexpr engine::Vec2 kDefaultArea{1.6f, 1.6f};

    static FarmerShop* BuildShop(engine::GameObject& root, engine::Vec2 area = kDefaultArea);
    static FarmerQuest* BuildQuest(engine::GameObject& root, engine::Vec2 area = kDefaultArea);
};

}  // namespace game
