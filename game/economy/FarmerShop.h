#pragma once

// The selling farmer, on the object tagged "ShopFarmer". Once hired he takes the player's whole
// load at his spot (the player's side prices it and flies the coins back) and then walks his
// route to the shop with the sack.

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
