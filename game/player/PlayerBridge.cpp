/*
 * Hands the player's whole wood total to a bridge and shows it as a few flying pieces.
 * PayWoodBridge takes the wood at once and opens a ledger entry that holds the payment; FlyToBride
 * settles that entry when a piece lands. The number of pieces is for show and has no bearing on
 * the sum paid.
 */
#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/timing/Tweens.h"
#include "game/core/DataGame.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveGameController.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/economy/QuestStage.h"
#include "game/economy/UnlockBridge.h"
#include "game/harvest/BladeController.h"
#include "game/player/ArrowDirection.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialChat.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AudioController.h"
#include "game/services/RateManager.h"
#include "game/ui/ImageFlicker.h"
#include "game/ui/MotionGame.h"
#include "game/wiring/Features.h"

namespace game {

void PlayerController::PayWoodBridge(engine::GameObject& other) {
    auto* bridge = other.GetComponent<UnlockBridge>();
    if (!bridge || GameManager::totalWood < 1) return;
    isBayCoin = false;
    // Copied before the total is zeroed, since the payment below is made from this copy.
    totalWood = GameManager::totalWood;
    GameManager::totalWood = 0;
    // The wood is handed over now and paid in at the first landing.
    engine::Handle<UnlockBridge> target = bridge;
    // Plain copies let the ledger entry pay through UnlockBridge::Pay even after the bridge object
    // has gone.
    int paid = totalWood, required = bridge->requiredWood;
    bool locked = bridge->isUnlock;
    HandOverLedger::Id settlement = HandOverLedger::Open([target, paid, required, locked] {
        if (auto* b = target.Get())
            b->BuildingBride(paid);
        else
            UnlockBridge::Pay(paid, required, locked);
    });
    engine::Handle<PlayerController> self = this;
    bool flying = false;
    for (int k = 0; k < kWoodPieces && !this->wood.empty(); ++k)
        flying |= HopOut(this->wood, [self, target, settlement](engine::Handle<engine::GameObject> piece) {
            if (auto* p = self.Get()) p->StartRoutine(p->FlyToBride(piece, target, settlement));
        });
    // With no piece in the air there will be no landing to settle the entry, so it is paid now.
    if (!flying) HandOverLedger::Settle(settlement);
}

engine::Routine PlayerController::FlyToBride(engine::Handle<engine::GameObject> piece,
                                             engine::Handle<UnlockBridge> bridge, HandOverLedger::Id settlement) {
    engine::Handle<engine::Transform> into;
    if (auto* b = bridge.Get()) into = &b->transform();
    // Settled by its own id: a piece of another hand-over still in flight may have landed first.
    return FlyInto(piece, into, [this, settlement] {
        isBayCoin = true;
        HandOverLedger::Settle(settlement);
    });
}

}  // namespace game
