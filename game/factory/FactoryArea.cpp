/*
 * Answers a touch of the factory's area by stage: below the unlock stage the player shows which
 * stage is needed, from that stage on the screen opens the panel, and a missing player or screen
 * leaves the touch without effect.
 */
#include "game/factory/FactoryArea.h"

#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void FactoryArea::Touch(GameplayContext& context, engine::GameObject&) {
    if (GameManager::key_stage < DataGame::_levelUnlockFactory) {
        if (auto* player = context.player.Get()) player->ShowTextUnlockFeature(DataGame::_levelUnlockFactory);
    } else if (auto* screen = context.screen.Get()) {
        screen->ShowUIFactory();
    }
}

}  // namespace game
