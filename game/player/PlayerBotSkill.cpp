#include "game/player/PlayerBotSkill.h"

#include <cstdio>
#include <memory>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/economy/FarmerQuest.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/wiring/BotHands.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

BotSkill PlayerBotSkill::Skill() {
    return {"player", {kDeliver, kSell}, [](BotSkillHooks& hooks) {
                auto skill = std::make_shared<PlayerBotSkill>();
                hooks.AddStep(kSalesStep, "sales", [skill](BotHands& h) {
                    skill->SeeSales(h);
                    return BotTurn::Pass;
                });
                hooks.AddErrand(kErrand, "deliver and sell", &DeliverOrSell);
            }};
}

void PlayerBotSkill::SeeSales(BotHands& h) {
    PlayerController* player = h.player();
    const int carried = std::accumulate(GameManager::totalFruit.begin(), GameManager::totalFruit.end(), 0);
    // The same storage a frame later, nothing delivered meanwhile, and all of it gone: sold, and
    // priced at once into what the coins will bring.
    if (player && player == player_.Get() && GameManager::stage == stage_ && GameManager::numberQuest == delivered_ &&
        carried_ > 0 && carried == 0 && GameManager::totalPointFruit == 0) {
        char line[96];
        std::snprintf(line, sizeof line, "bot: sold %d produce for %d coins at %.1f s", carried_,
                      Saturating::Add(player->totalCoin, player->totalCoinIncrease), h.now());
        h.Log(line);
    }
    player_ = player;
    stage_ = GameManager::stage;
    carried_ = carried;
    delivered_ = GameManager::numberQuest;
}

bool PlayerBotSkill::DeliverOrSell(BotHands& h) {
    PlayerController* player = h.player();
    if (!player) return false;
    const BotLoad& load = h.load();
    const engine::Vec2 at = player->transform().position().xy();
    engine::GameObject* board = h.Tagged("Quest");
    engine::GameObject* shop = h.Tagged("Sell");
    // The tutorial asks for a full storage first, then a sale of what the board did not take.
    const bool filling = GameManager::tutorial == TutorialStep::kDeliverQuest;
    if (GameManager::tutorial == TutorialStep::kSell && load.carryAny && shop) {
        h.WalkTo(shop->transform().position().xy(), kSell);
        return true;
    }
    // Every row delivered yet no exit (a save reloaded so): a visit to the board looks again.
    if ((load.carryUseful || load.delivered || (filling && player->isFull)) && board &&
        (player->isFull || !load.needMore)) {
        engine::Vec2 point = board->transform().position().xy();
        // The quest farmer takes the load as the board does, once hired (or while his first hire is
        // free): the nearer of the two.
        FarmerQuest* farmer = h.engine().FindFirst<FarmerQuest>();
        bool hireable = GameManager::deliveryQuest != 0 || GameManager::firstTimeDelivery[1] == 0;
        if (farmer && hireable && !farmer->IsWalking() && GameManager::tutorial >= TutorialStep::kDone &&
            load.carryUseful) {
            engine::Vec2 f = farmer->transform().position().xy();
            if ((f - at).Length() < (point - at).Length()) point = f;
        }
        h.WalkTo(point, kDeliver);
        return true;
    }
    // What the board has no more use for would fill the storage again at once: sold first.
    const bool surplus = load.carryAny && !load.carryUseful &&
                         static_cast<float>(GameManager::totalPointFruit) * 2 >= player->maxPointFruit;
    if (load.carryAny && shop && (player->isFull || !load.needMore || surplus)) {
        h.WalkTo(shop->transform().position().xy(), kSell);
        return true;
    }
    return false;
}

}  // namespace game
