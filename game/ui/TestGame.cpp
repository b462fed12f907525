/*
 * Overwrites GameManager's state with this component's values at start, stage going into two
 * fields.
 */
#include "game/ui/TestGame.h"

#include "game/core/GameManager.h"

namespace game {

void TestGame::Start() {
    GameManager::isTest = isTestGame;
    GameManager::totalCoin = totalCoin;
    GameManager::totalGem = totalGem;
    GameManager::stage = stage;
    GameManager::key_stage = stage;
}

}  // namespace game
