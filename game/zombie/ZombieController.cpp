/*
 * Runs a zombie through hit, death, payment and return. A hit lowers crrHp and starts
 * CompleteShake2, which decides on death after a short flash; the end of the death animation hides
 * the figure and starts the cooldown, and OpenBox brings the zombie back. The money goes its own
 * way: a dropped piece opens a ledger entry at once and settles it on landing, or early if the
 * player or the piece is gone.
 */
#include "game/zombie/ZombieController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/CoinLedger.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/player/PieceFlight.h"
#include "game/player/PlayerController.h"
#include "game/wiring/GameplayContext.h"
#include "game/zombie/SpawnZombie.h"

namespace game {

void ZombieController::OnCreate() { FruitController::OnCreate(); }

void ZombieController::Start() {
    crrHp = hp;
    if (auto* s = skeletonZombie.Get()) {
        // The listener keeps a handle instead of a bare pointer, so an animation that ends after
        // the zombie is destroyed does nothing.
        engine::Handle<ZombieController> self(this);
        completeListener_ = s->AddCompleteListener([self](engine::TrackEntry& e) {
            if (auto* me = self.Get()) me->AnimationComplete(e);
        });
    }
    RandomPointMove();
}

void ZombieController::SetParam(float _minX, float _maxX, float _minY, float _maxY, int _goldDrop,
                                SpawnZombie* _spawnZombie) {
    minX = _minX;
    maxX = _maxX;
    minY = _minY;
    maxY = _maxY;
    amount = _goldDrop;
    spawnZombie = _spawnZombie;
}

// Only takes the hit points; death is decided in CompleteShake2. With 5 hit points it takes five
// plain hits, or two with isMaxCap (5 - 3 - 3 = -1).
void ZombieController::Thuhoach(engine::Transform& player, bool isMaxCap) {
    // Neither the evolution nor the ring's strength counts against a zombie.
    crrHp -= isMaxCap ? 3.0f : 1.0f;
    Tint(0);
    StartRoutine(CompleteShake2(&player));
}

void ZombieController::ThuhoachNow(engine::Transform& player) {
    crrHp = 0;
    Tint(0);
    StartRoutine(CompleteShake2(&player));
}

engine::Routine ZombieController::CompleteShake2(engine::Handle<engine::Transform> player) {
    co_await engine::Wait{kFlashSeconds};
    Tint(1);
    // Hits in quick succession each start this routine. The isDeath test lets only the first one
    // that finds no hit points left go on, so the money drops once per death.
    if (crrHp > 0 || isDeath) co_return;
    isDeath = true;
    tween.Kill(false);
    SetAnim(engine().random().Range(0, 2) == 0 ? "Die1" : "Die2", false, 1);
    // The amount is paid per piece, not shared out: with an amount of 4, a gold zombie's five
    // pieces bring 20 coins.
    for (int i = 0, n = isGem ? 1 : kCoinPieces; i < n; ++i) InstanceGoldGem(player);
    CancelInvoke(kRandomPointMove);
}

void ZombieController::AnimationComplete(engine::TrackEntry& trackEntry) {
    // Other animations end here too and are ignored. These names must match the ones
    // CompleteShake2 plays, or the zombie never vanishes and its cooldown never starts.
    if (trackEntry.Name() == "Die1" || trackEntry.Name() == "Die2") FruitThuHoach2();
}

void ZombieController::FruitThuHoach2() {
    if (auto* box = boxCollider.Get()) box->SetEnabled(false);
    if (auto* s = skeletonZombie.Get()) s->SetAlpha(0);
    StartRoutine(BackToCay());
}

engine::Routine ZombieController::BackToCay() {
    co_await engine::Wait{timeCooldown};
    OpenBox();
}

void ZombieController::OpenBox() {
    if (auto* s = skeletonZombie.Get()) s->SetAlpha(1);
    RandomPointMove();
    isDeath = false;
    // Whether or not a boss is about.
    if (auto* box = boxCollider.Get()) box->SetEnabled(true);
    crrHp = hp;
}

void ZombieController::InstanceGoldGem(engine::Handle<engine::Transform> player) {
    // Copied to locals so that the callbacks below never read the zombie, which may be gone by the
    // time they run.
    const bool gem = isGem;
    const int pay = amount;
    HandOverLedger::Id settlement = HandOverLedger::Open([gem, pay] {
        if (gem)
            Saturating::AddTo(GameManager::totalGem, pay);
        else
            CoinLedger::Pay(CoinSource::Zombies, pay);
    });
    HopOut([player, gem, pay, settlement](engine::Handle<engine::GameObject> item) {
        auto* owner = GameplayContext::CurrentPlayer();
        if (!owner) {
            HandOverLedger::Settle(settlement);
            if (auto* i = item.Get()) i->engine().Destroy(i);
            return;
        }
        owner->StartRoutine(FlyToP(item, player, gem, pay, settlement));
    });
}

engine::Routine ZombieController::FlyToP(engine::Handle<engine::GameObject> fruit,
                                         engine::Handle<engine::Transform> pos, bool isGem, int amount,
                                         HandOverLedger::Id settlement) {
    co_await engine::Wait{kRestSeconds};
    // Both handles are resolved only after the rest, since either object may disappear during it.
    auto* item = fruit.Get();
    auto* to = pos.Get();
    if (!item || !to) {
        HandOverLedger::Settle(settlement);
        if (item) item->engine().Destroy(item);
        co_return;
    }
    PieceFlight::JumpInto(fruit, pos, 3, kFlySeconds, [isGem, amount, settlement] {
        // A save in mid-flight may have paid it already; the offer opens all the same.
        HandOverLedger::Settle(settlement);
        if (isGem)
            if (auto* p = GameplayContext::CurrentPlayer()) p->ShowQuestionAds(amount);
    });
}

}  // namespace game
