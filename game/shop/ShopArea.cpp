/*
 * Decides what a touch of the shop's area does, by comparing the stage reached with the unlock
 * stage.
 */
#include "game/shop/ShopArea.h"

#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void ShopArea::Touch(GameplayContext& context, engine::GameObject&) {
    // With an unlock stage of 5, stage 4 shows the text and stage 5 opens the shop.
    if (GameManager::key_stage < DataGame::_levelUnlockShop) {
        if (auto* player = context.player.Get()) player->ShowTextUnlockFeature(DataGame::_levelUnlockShop);
    } else if (auto* screen = context.screen.Get()) {
        screen->ShowUIShop();
    }
}

}  // namespace game
