#include "game/delivery/FarmerArea.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
void Touch(GameplayContext& context, engine::GameObject& farmer, bool hired, void (PlayerController::*handOver)(),
           int panel) {
    auto* player = context.player.Get();
    if (!player) return;
    // Not hired yet, he waits to be asked until the tutorial has shown the walks to the board and
    // the shop: his panel would stop a new player on the way, and he would take the loads the
    // tutorial asks the player to bring.
    if (!hired && !TutorialStep::Finished()) return;
    // The farmer stays the player's while he stands there: the hiring panel hands over to him.
    player->col = &farmer;
    if (hired)
        (player->*handOver)();
    else if (auto* screen = context.screen.Get())
        screen->ShowUIDelivery(panel);
    if (auto* screen = context.screen.Get()) screen->CheckShowAdsFull();
}
}  // namespace

void FarmerArea::TouchShopFarmer(GameplayContext& context, engine::GameObject& farmer) {
    Touch(context, farmer, GameManager::deliverySell != 0, &PlayerController::OpenFarmerShop, kSellPanel);
}

void FarmerArea::TouchQuestFarmer(GameplayContext& context, engine::GameObject& farmer) {
    Touch(context, farmer, GameManager::deliveryQuest != 0, &PlayerController::OpenFarmerQuest, kQuestPanel);
}

}  // namespace game
