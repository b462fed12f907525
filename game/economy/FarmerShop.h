#pragma once

// The farmer who sells for the player; his object carries the "ShopFarmer" tag. After hiring, the
// player unloads everything onto him where he stands (the player side works out the price and sends
// the coins flying back), and he carries the sack along his path to the shop.

#include "engine/core/GameObject.h"
#include "game/economy/FarmerWalk.h"

namespace game {

class FarmerShop : public FarmerWalk {
  public:
    // The hand-over marker, shown while he waits.
    engine::Handle<engine::GameObject> pointShop;

    void MoveToShop();

  protected:
    engine::GameObject* Marker() const override { return pointShop.Get(); }
    std::vector<engine::Handle<engine::Transform>> Route() const override;
    int DeliveryIndex() const override { return 0; }
};

}  // namespace game
