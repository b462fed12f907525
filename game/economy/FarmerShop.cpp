/*
 * Sends the selling farmer along the player's shop route; without a player the route is empty and
 * he returns at once.
 */
#include "game/economy/FarmerShop.h"

#include "game/player/PlayerController.h"

namespace game {

void FarmerShop::MoveToShop() { Walk(); }

std::vector<engine::Handle<engine::Transform>> FarmerShop::Route() const {
    auto* player = PlayerController::Instance.Get();
    return player ? player->pointMoveShop : std::vector<engine::Handle<engine::Transform>>{};
}

}  // namespace game
