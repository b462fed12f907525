#include "game/player/PlayerBotSkill.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/economy/FarmerQuest.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/wiring/BotHands.h"
#include "game/wiring/BotSkillHooks.h"

namespace game {

namespace {
// Standing this long in the board's area with the load untouched, the player steps out; this far
// past the area's edge (beyond the player's own reach).
constexpr double kBoardWait = 2.0;
constexpr float kBoardMargin = 0.5f;
// Standing at the stall this long with the load unsold (it stood there already), the exit goes first.
constexpr double kStallWait = 2.0;
}  // namespace

BotSkill PlayerBotSkill::Skill() {
    return {"player", {kDeliver, kSell}, [](BotSkillHooks& hooks) {
                auto skill = std::make_shared<PlayerBotSkill>();
                hooks.AddStep(kSalesStep, "sales", [skill](BotHands& h) {
                    skill->SeeSales(h);
                    return BotTurn::Pass;
                });
                hooks.AddErrand(kErrand, "deliver and sell", [skill](BotHands& h) { return skill->DeliverOrSell(h); });
                hooks.AddErrand(kLeaveErrand, "sell before leaving",
                                [skill](BotHands& h) { return skill->SellBeforeLeaving(h); });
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
        if (point == board->transform().position().xy() && StepOutOfBoard(h, *board, at)) return true;
        h.WalkTo(point, kDeliver);
        return true;
    }
    inBoardSince_ = -1;
    leavingBoard_ = false;
    // What the board has no more use for would fill the storage again at once: sold first.
    const bool surplus = load.carryAny && !load.carryUseful &&
                         static_cast<float>(GameManager::totalPointFruit) * 2 >= player->maxPointFruit;
    if (load.carryAny && shop && (player->isFull || !load.needMore || surplus)) {
        h.WalkTo(shop->transform().position().xy(), kSell);
        return true;
    }
    return false;
}

bool PlayerBotSkill::SellBeforeLeaving(BotHands& h) {
    PlayerController* player = h.player();
    engine::GameObject* shop = h.Tagged("Sell");
    if (!player || !shop || !h.load().exitShown || leftStage_ == GameManager::stage ||
        GameManager::tutorial < TutorialStep::kDone) {
        atStallSince_ = -1;
        return false;
    }
    if (!h.load().carryAny) {
        leftStage_ = GameManager::stage;
        return false;
    }
    const engine::Vec2 stall = shop->transform().position().xy();
    const engine::Vec2 at = player->transform().position().xy();
    if ((stall - at).Length() < BotView::kArrived * 2) {
        if (atStallSince_ < 0) atStallSince_ = h.now();
        if (h.now() - atStallSince_ > kStallWait) {
            leftStage_ = GameManager::stage;
            return false;
        }
    } else {
        atStallSince_ = -1;
    }
    h.WalkTo(stall, kSell);
    return true;
}

bool PlayerBotSkill::StepOutOfBoard(BotHands& h, engine::GameObject& board, engine::Vec2 at) {
    auto* area = board.GetComponent<engine::Collider>();
    PlayerController* player = h.player();
    if (!area || !player) return false;
    engine::Bounds out = area->bounds();
    auto* reach = player->contactTrigger.Get();
    const float grow = (reach ? reach->radius() * player->transform().lossyScale().x : 0) + kBoardMargin;
    out.min = out.min - engine::Vec2{grow, grow};
    out.max = out.max + engine::Vec2{grow, grow};
    if (!out.Contains(at)) {
        inBoardSince_ = -1;
        leavingBoard_ = false;
        return false;
    }
    if (!leavingBoard_) {
        if (inBoardSince_ < 0 || GameManager::totalFruit != inBoardLoad_) {
            inBoardSince_ = h.now();
            inBoardLoad_ = GameManager::totalFruit;
        }
        if (h.now() - inBoardSince_ < kBoardWait) return false;
        leavingBoard_ = true;
    }
    // Out across the nearest edge.
    const float left = at.x - out.min.x, right = out.max.x - at.x, down = at.y - out.min.y, up = out.max.y - at.y;
    const float nearest = std::min({left, right, down, up});
    engine::Vec2 to = at;
    if (nearest == left)
        to.x = out.min.x - kBoardMargin;
    else if (nearest == right)
        to.x = out.max.x + kBoardMargin;
    else if (nearest == down)
        to.y = out.min.y - kBoardMargin;
    else
        to.y = out.max.y + kBoardMargin;
    h.WalkTo(to, kDeliver);
    return true;
}

}  // namespace game
