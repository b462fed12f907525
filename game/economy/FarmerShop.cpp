/*
 * Starts the inherited walk with nothing to redraw first; without a gameplay context the route is
 * empty.
 */
#include "game/economy/FarmerShop.h"

#include "game/wiring/GameplayContext.h"

namespace game {

void FarmerShop::MoveToShop() { Walk(); }

std::vector<engine::Handle<engine::Transform>> FarmerShop::Route() const {
    auto* context = GameplayContext::Current();
    return context ? context->routeShop : std::vector<engine::Handle<engine::Transform>>{};
}

}  // namespace game
