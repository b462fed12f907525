#include "game/player/PlayerBotSkill.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <optional>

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
// A walk round the stall passes its corners this far out.
constexpr float kStallMargin = 0.8f;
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
                hooks.Detours(&AroundTheStall);
                // A visit elsewhere waits until the load is delivered.
                hooks.Blocks([](BotView& view, engine::Vec2 from, engine::Vec2 to) {
                    return StallInTheWay(view, from, to).has_value();
                });
                hooks.AddErrand(kLeaveErrand, "sell before leaving",
                                [skill](BotHands& h) { return skill->SellBeforeLeaving(h); });
            }};
}

namespace {
// The straight way a -> b crosses the box.
bool Crosses(const engine::Bounds& box, engine::Vec2 a, engine::Vec2 b) {
    float enter = 0, leave = 1;
    const float start[2] = {a.x, a.y}, delta[2] = {b.x - a.x, b.y - a.y};
    const float low[2] = {box.min.x, box.min.y}, high[2] = {box.max.x, box.max.y};
    for (int k = 0; k < 2; ++k) {
        if (delta[k] == 0) {
            if (start[k] < low[k] || start[k] > high[k]) return false;
            continue;
        }
        float t0 = (low[k] - start[k]) / delta[k], t1 = (high[k] - start[k]) / delta[k];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}
}  // namespace

std::optional<engine::Bounds> PlayerBotSkill::StallInTheWay(BotView& view, engine::Vec2 from, engine::Vec2 to) {
    if (!view.load().carryUseful) return std::nullopt;
    engine::GameObject* shop = view.Tagged("Sell");
    PlayerController* player = view.player();
    auto* area = shop ? shop->GetComponent<engine::Collider>() : nullptr;
    if (!area || !player) return std::nullopt;
    // Grown by the player's reach: touching the edge is entering.
    engine::Bounds box = area->bounds();
    auto* reach = player->contactTrigger.Get();
    const float grow = reach ? reach->radius() * player->transform().lossyScale().x : 0;
    box.min = box.min - engine::Vec2{grow, grow};
    box.max = box.max + engine::Vec2{grow, grow};
    if (box.Contains(from) || box.Contains(to) || !Crosses(box, from, to)) return std::nullopt;
    return box;
}

std::optional<engine::Vec2> PlayerBotSkill::AroundTheStall(BotView& view, engine::Vec2 from, engine::Vec2 to) {
    // Only the walk to the board: the harvest and the fights go where their targets are.
    if (view.goal() != kDeliver.place) return std::nullopt;
    const std::optional<engine::Bounds> way = StallInTheWay(view, from, to);
    if (!way) return std::nullopt;
    const engine::Bounds& box = *way;
    // The nearest way round: past a corner a little way out, straight on from there if it can.
    const engine::Vec2 corners[4] = {{box.min.x - kStallMargin, box.min.y - kStallMargin},
                                     {box.max.x + kStallMargin, box.min.y - kStallMargin},
                                     {box.min.x - kStallMargin, box.max.y + kStallMargin},
                                     {box.max.x + kStallMargin, box.max.y + kStallMargin}};
    std::optional<engine::Vec2> best;
    float bestLength = 0;
    for (engine::Vec2 c : corners) {
        if (Crosses(box, from, c)) continue;
        float length = (c - from).Length() + (to - c).Length();
        // A corner from which the rest still crosses needs another after it.
        if (Crosses(box, c, to)) length += box.size().x + box.size().y;
        if (!best || length < bestLength) {
            best = c;
            bestLength = length;
        }
    }
    return best;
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
