/*
 * Seeds a save, then steers the game's shared static state so a benchmark stage stays crowded, and
 * samples what was in play. Save has to run before the game loads the store; BeforeFrame goes
 * ahead of a tick and Count after one. Count need not follow every tick, because its shares are
 * fractions of the frames it looked at, not of the frames played.
 */
#include "bench/WholeGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/KeyValueStore.h"
#include "game/boost/BoosterDrop.h"
#include "game/boost/TimedBoosts.h"
#include "game/boss/BossController.h"
#include "game/boss/CreateBossController.h"
#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/economy/FarmerWalk.h"
#include "game/economy/PetController.h"
#include "game/player/PlayerController.h"
#include "game/tools/Bot.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"
#include "game/zombie/ZombieController.h"

namespace bench {

// The bot's flag is static, so the old value is captured in the initialiser before the body clears
// it, and the destructor puts it back. Overlapping instances must end in reverse order of
// creation.
WholeGame::WholeGame() : takeBoosts_(game::Bot::takeBoosts) { game::Bot::takeBoosts = false; }

WholeGame::~WholeGame() { game::Bot::takeBoosts = takeBoosts_; }

void WholeGame::Save(engine::KeyValueStore& store) {
    store.SetInt("isFirstBoss", 0);
    store.SetFloat("timeCountDownBoss", kBossDue);
    store.SetInt("deliverySell", 1);
    store.SetInt("deliveryQuest", 1);
    store.SetString("firstTimeDelivery", game::IntArrayCodec::Encode({1, 1}));
    store.SetString("levelPet", game::IntArrayCodec::Encode({1, 1, 1}));
}

// Lowers the boss countdown but never raises it: 40 becomes 2, while 1.5 is left to run out.
// Without a UI or a current player the later steps are skipped.
void WholeGame::BeforeFrame(engine::Engine& engine) {
    // The countdown only runs while no boss is out, so this brings the next one soon after.
    if (game::CreateBossController::timeCountDown > kBossDue) game::CreateBossController::timeCountDown = kBossDue;
    auto* ui = game::UIGame::Instance();
    if (!ui) return;
    int lying = 0;
    for (auto* box : engine.FindAll<game::BoosterDrop>()) lying += !box->gameObject().IsDestroyQueued();
    if (auto* boosts = game::TimedBoosts::Of(*ui); boosts && lying < kBoxesOnGround)
        boosts->timeDropBooster = boosts->timeMaxDropBooster;
    // A farmer back at his spot takes what the player carries as if the player had walked over: the
    // bot only goes to one standing nearer than the board or the shop.
    auto* player = game::GameplayContext::CurrentPlayer();
    if (!player || game::GameManager::totalPointFruit <= 0) return;
    auto idle = [](game::FarmerWalk* f) {
        return f && f->gameObject().activeInHierarchy() && !f->IsWalking() && !f->gameObject().IsDestroyQueued();
    };
    // The handler is looked up by the farmer's tag; without a context or a matching area nothing
    // happens.
    auto touch = [](game::FarmerWalk& farmer) {
        auto* context = game::GameplayContext::Current();
        const game::AreaAction* area = game::Features::Area(farmer.gameObject().tag());
        if (context && area) area->touch(*context, farmer.gameObject());
    };
    if (auto* quest = engine.FindFirst<game::FarmerQuest>(); idle(quest)) touch(*quest);
    // Read again because the first hand-over may have used up the load.
    if (game::GameManager::totalPointFruit <= 0) return;
    if (auto* shop = engine.FindFirst<game::FarmerShop>(); idle(shop)) touch(*shop);
}

void WholeGame::Count(engine::Engine& engine) {
    ++seen_.frames;
    game::BossController* boss = nullptr;
    for (auto* b : engine.FindAll<game::BossController>())
        if (!b->gameObject().IsDestroyQueued() && !b->IsDead()) boss = b;
    if (boss) {
        ++seen_.boss;
        // Counts looks, not blows: 50 falling to 40 adds one however many cuts it took. The -1
        // kept while no boss is out stops a new boss being compared with the last one.
        if (lastBossHp_ >= 0 && game::BossController::currentHp < lastBossHp_) ++seen_.bossHits;
    }
    lastBossHp_ = boss ? game::BossController::currentHp : -1;
    // Flags rather than counts, so ten gold zombies still add one to this frame.
    bool gold = false, gem = false;
    for (auto* z : engine.FindAll<game::ZombieController>())
        if (!z->isDeath && z->gameObject().activeInHierarchy()) (z->isGem ? gem : gold) = true;
    seen_.goldZombies += gold;
    seen_.gemZombies += gem;
    for (auto* box : engine.FindAll<game::BoosterDrop>())
        if (!box->gameObject().IsDestroyQueued()) {
            ++seen_.boxes;
            break;
        }
    for (auto* f : engine.FindAll<game::FarmerWalk>())
        if (f->IsWalking()) {
            ++seen_.farmersWalking;
            break;
        }
    seen_.pets += !engine.FindAll<game::PetController>().empty();
}

std::vector<std::pair<std::string, double>> WholeGame::Shares() const {
    // A double divisor keeps the fractions, 3 of 4 giving 0.75, and 1 stands in when nothing was
    // counted, so every share is 0.
    const double n = seen_.frames > 0 ? static_cast<double>(seen_.frames) : 1;
    return {{"boss", seen_.boss / n},
            {"gold_zombies", seen_.goldZombies / n},
            {"gem_zombies", seen_.gemZombies / n},
            {"boxes", seen_.boxes / n},
            {"farmers_walking", seen_.farmersWalking / n},
            {"pets", seen_.pets / n}};
}

}  // namespace bench
