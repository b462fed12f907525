/*
 * Turns a touch of the bridge's area into a payment of all the wood carried. The payment is
 * entered in the ledger before any wood flies, and the first landing settles it by id.
 */
#include "game/economy/BridgeArea.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/economy/HandOverLedger.h"
#include "game/economy/UnlockBridge.h"
#include "game/player/PlayerController.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void BridgeArea::Touch(GameplayContext& context, engine::GameObject& area) {
    auto* bridge = area.GetComponent<UnlockBridge>();
    auto* player = context.player.Get();
    if (!bridge || !player || GameManager::totalWood < 1) return;
    // A handle, since the bridge may be gone by then; the copied amounts still let Pay book the
    // wood.
    engine::Handle<UnlockBridge> target = bridge;
    int paid = GameManager::totalWood, required = bridge->requiredWood;
    bool locked = bridge->isUnlock;
    HandOverLedger::Id settlement = HandOverLedger::Open([target, paid, required, locked] {
        if (auto* b = target.Get())
            b->BuildingBride(paid);
        else
            UnlockBridge::Pay(paid, required, locked);
    });
    // Settled by its own id: a piece of another hand-over still in flight may have landed first.
    bool flying = player->HandOverWood(bridge->transform(), [settlement] { HandOverLedger::Settle(settlement); });
    // With no piece in flight no landing will settle it, so it is settled at once.
    if (!flying) HandOverLedger::Settle(settlement);
}

}  // namespace game
