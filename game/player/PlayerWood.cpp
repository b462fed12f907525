/*
 * Sends the player's wood pieces flying into a target and reports their landing. HandOverWood
 * takes the shared wood count, then gives each piece that hops out its own FlyToBride routine,
 * which ends by setting isBayCoin and calling landed.
 */
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {

bool PlayerController::HandOverWood(engine::Transform& into, std::function<void()> landed) {
    isBayCoin = false;
    // Copied before the shared count is cleared; the other way round would keep 0.
    totalWood = GameManager::totalWood;
    GameManager::totalWood = 0;
    engine::Handle<PlayerController> self = this;
    engine::Handle<engine::Transform> target = &into;
    bool flying = false;
    // Every piece carries the same callback, so landed can run more than once per hand-over.
    for (int k = 0; k < kWoodPieces && !wood.empty(); ++k)
        flying |= HopOut(wood, [self, target, landed](engine::Handle<engine::GameObject> piece) {
            if (auto* p = self.Get()) p->StartRoutine(p->FlyToBride(piece, target, landed));
        });
    return flying;
}

engine::Routine PlayerController::FlyToBride(engine::Handle<engine::GameObject> piece,
                                             engine::Handle<engine::Transform> bridge, std::function<void()> landed) {
    return FlyInto(piece, bridge, [this, landed] {
        isBayCoin = true;
        landed();
    });
}

}  // namespace game
