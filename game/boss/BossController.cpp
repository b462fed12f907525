/*
 * Runs one boss from its entrance to its removal. OnEnable draws a route and Appear starts it;
 * from then on Update drives it by turning at the two centre points, moving in between and calling
 * Disappear past the end. Turns go through the _Idle routine, which waits and then sets the
 * heading that Move uses. Hits enter through Thuhoach or ThuhoachNow and meet in DecreaseHp, which
 * hands over to BossDie at zero. The animation events EndAnimJump and EndAnimDie finish the two
 * ways out, and both destroy the walker. Hit points are static, so they outlive the object.
 */
#include "game/boss/BossController.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/timing/Tweens.h"
#include "game/boss/CreateBoss.h"
#include "game/boss/PointBoss.h"
#include "game/core/CoinLedger.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/Observer.h"
#include "game/core/Saturating.h"
#include "game/economy/HandOverLedger.h"
#include "game/harvest/AutoDestroy.h"
#include "game/harvest/FruitController.h"
#include "game/player/MoveController.h"
#include "game/services/AudioController.h"
#include "game/wiring/GameplayContext.h"

namespace game {

int BossController::currentHp = 0;

namespace {
constexpr float kCoinFlySeconds = 0.65f;
constexpr float kGiftSeconds = 0.7f;
constexpr float kGiftSpread = 4;
constexpr float kJumpAway = 4.5f;
constexpr float kJumpSeconds = 1;

// Distance with depth left out: the route points have z 0, and a difference in z must not keep the
// boss from reaching them.
float Flat(engine::Vec3 a, engine::Vec3 b) { return (a.xy() - b.xy()).Length(); }

// The record at the saved index; an index beyond the list (a shorter list than the save knew) is
// its last record.
const BossInfo* RecordNow() {
    const auto& list = DataGame::listDataBoss;
    if (list.empty()) return nullptr;
    // With three records a saved index of 5 becomes 2 and a negative one 0. The empty list has to
    // return earlier, since clamp needs an upper bound that is not below the lower one.
    size_t i = static_cast<size_t>(std::clamp(GameManager::indexBoss, 0, static_cast<int>(list.size()) - 1));
    return list[i].get();
}
}  // namespace

// Static, so a coin still in flight can be paid after its boss is gone. With no records a coin is
// worth 0.
int BossController::CoinDropNow() {
    const BossInfo* b = RecordNow();
    return b ? b->rewardInfo.coinDrop : 0;
}

// Placing, jumping and destroying go through this object; destroying only the child would leave an
// empty parent behind.
engine::GameObject& BossController::Walker() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject() : gameObject();
}

void BossController::OnCreate() {
    CharacterGameController::OnCreate();
    if (auto* context = GameplayContext::Current()) uiGamePlay = context->screen;
    // Must come before the hit points are settled, because a refill takes info.hp from the record
    // loaded here.
    SetData();
    graphic = SkeletonAnim();
    // The very first boss starts full whatever currentHp holds. Any later one keeps a positive
    // value, so a boss that left with 40 points returns with 40.
    if (GameManager::isFirstBoss) {
        SetHp(info.hp);
        GameManager::isFirstBoss = false;
    } else if (currentHp <= 0) {
        // Killed but the scene ended before the next boss was made ready: it comes fresh.
        SetHp(info.hp);
    }
    polygon = GetComponent<engine::PolygonCollider>();
}

void BossController::SetData() {
    // With no record the earlier info stays, and speed and strength are set from it again.
    if (const BossInfo* b = RecordNow()) info = *b;
    if (auto* mover = MoveController()) mover->speed = info.speed;
    strength = info.strength;
    if (info.rewardInfo.typeReward == TypeReward::Gem)
        itemSprite_ = gemSprite;
    else if (info.rewardInfo.typeReward == TypeReward::Coin)
        itemSprite_ = goldSprite;
}

void BossController::SetHp(int value) {
    currentHp = value;
    SetSpriteHp();
}

void BossController::SetSpriteHp() {
    // The bar takes a fraction: 30 of 120 points shows 0.25. A record with no hit points shows an
    // empty bar instead of dividing by zero.
    if (auto* ui = uiGamePlay.Get())
        ui->SetImageHpBoss(info.hp > 0 ? static_cast<float>(currentHp) / static_cast<float>(info.hp) : 0.0f);
}

void BossController::OnEnable() {
    PointBossMove* lane = PointBoss::Instance();
    engine::Transform* s = lane ? lane->pointStart.Get() : nullptr;
    engine::Transform* e = lane ? lane->pointEnd.Get() : nullptr;
    if (!s || !e) {
        // Nowhere to walk: gone at once, and the countdown runs on.
        engine().Destroy(&Walker());
        return;
    }
    engine::Vec3 S = s->position(), E = e->position();
    // These draws come from the engine's shared stream, so changing their number or order shifts
    // what a seeded run draws afterwards.
    engine::Random& rnd = engine().random();
    float lowY = std::min(S.y, E.y), highY = std::max(S.y, E.y);
    // Centres keep one unit off both ends: a lane from x -10 to 10 gives -9 to 9. They are drawn
    // independently, so the second may lie left of the first.
    auto inLane = [&] { return engine::Vec3{rnd.Range(S.x + 1, E.x - 1), rnd.Range(lowY, highY), 0}; };
    pointStart = {S.x, rnd.Range(lowY, highY), 0};
    pointCenterFirst = inLane();
    pointCenterSecond = inLane();
    pointEnd = {E.x, rnd.Range(lowY, highY), 0};
    // Needs the route points above: it places the walker on pointStart and heads for
    // pointCenterFirst.
    Appear();
    SetSpriteHp();
}

bool BossController::InView() const {
    engine::Camera* camera = engine::Camera::Main(engine());
    auto* figure = graphic.Get();
    engine::Rect bounds;
    if (!camera || !figure || !figure->WorldBounds(bounds)) return false;
    return bounds.Overlaps(camera->ViewRect());
}

void BossController::Appear() {
    engine::Engine& e = engine();
    if (engine::GameObject* smoke = e.Instantiate(smokeEff, pointStart))
        smoke->AddComponent<AutoDestroy>()->timeToDestroy = 2;
    engine::GameObject& walker = Walker();
    walker.transform().SetPosition(pointStart);
    Observer::Instance().Notify(TopicName::bossAppear, &transform());
    if (auto* ui = uiGamePlay.Get()) {
        ui->SetActiveHpBoss(true);
        if (!InView()) ui->SetActiveDirectionBoss(true);
    }
    // The boss stands still until _Idle lets it move, so the vector to the first centre, taken
    // below, still holds when the pause ends.
    if (auto* mover = MoveController()) mover->SetIsAllowMove(false);
    // Noted as a debt because the pause may never finish: either the callback below or OnDestroy
    // sends the camera back, and whichever does so clears the flag.
    cameraOwed_ = true;
    engine::Handle<BossController> self(this);
    StartRoutine(_Idle(pointCenterFirst - transform().position(), [self] {
        if (auto* me = self.Get()) me->cameraOwed_ = false;
        Observer::Instance().Notify(TopicName::camMoveToPlayer);
    }));
}

engine::Routine BossController::_Idle(engine::Vec3 vector, std::function<void()> callBack) {
    co_await engine::Wait{kIdleSeconds};
    auto* main = Main();
    if (!main || main->CurrentState() != CharacterState::Die) {
        if (auto* mover = MoveController()) mover->SetIsAllowMove(true);
        if (main) main->SetState(CharacterState::Move);
        // Only the direction matters, so z is dropped; a zero vector is passed on as it is, since
        // it has no direction to normalize.
        engine::Vec3 flat{vector.x, vector.y, 0};
        SetDirection(flat.Length() > 0 ? flat.Normalized() : flat);
    }
    // Even for a boss killed while it waited: the camera must come back to the player.
    if (callBack) callBack();
}

void BossController::TurnAt(engine::Vec3 next) {
    if (auto* mover = MoveController()) mover->SetIsAllowMove(false);
    if (auto* main = Main()) main->SetState(CharacterState::Idle);
    StartRoutine(_Idle(next - transform().position(), nullptr));
}

void BossController::Update() {
    engine::Vec3 at = transform().position();
    // Each flag lets its turn happen once. Without it every frame spent within kReach of the point
    // would start another idle routine.
    if (Flat(at, pointCenterFirst) < kReach && isAllowSetDirectionToSecondCenterPoint) {
        isAllowSetDirectionToSecondCenterPoint = false;
        TurnAt(pointCenterSecond);
    } else if (!isAllowSetDirectionToSecondCenterPoint && isAllowSetDirectionToEndPoint &&
               Flat(at, pointCenterSecond) < kReach) {
        // Only after the turn at the first centre: a second centre passed on the way to the first
        // would send the boss to the end early, and the first centre then back past the second,
        // out of the lane for good.
        isAllowSetDirectionToEndPoint = false;
        TurnAt(pointEnd);
    }
    auto* main = Main();
    // During the jump the tween carries the walker, and walking as well would pull against it.
    if (!main || main->CurrentState() != CharacterState::Jump) Move();
    // The end is tested by x alone, so a long step past the point still counts. The position was
    // read before this frame's move, so the exit starts on the frame after the crossing.
    if (at.x > pointEnd.x && !isDisAppear) {
        Disappear();
        isDisAppear = true;
    }
    if (auto* ui = uiGamePlay.Get()) ui->DirectionArrow(transform());
}

void BossController::Move() {
    auto* mover = MoveController();
    if (mover && mover->IsAllowMove()) mover->Move(Direction());
}

void BossController::ChangeAnimation(CharacterState state) {
    // Any state but Move clears the heading, so a standing, jumping or dying boss does not keep
    // its old one.
    if (state != CharacterState::Move) SetDirection({0, 0, 0});
    CharacterGameController::ChangeAnimation(state);
}

void BossController::Disappear() {
    // The collider goes off first, so it takes no part in the jump away.
    if (auto* p = polygon.Get()) p->SetEnabled(false);
    if (auto* ui = uiGamePlay.Get()) {
        ui->SetActiveHpBoss(false);
        ui->SetActiveDirectionBoss(false);
    }
    if (auto* main = Main()) main->SetState(CharacterState::Jump);
    engine::Transform& walker = Walker().transform();
    engine::Vec3 from = walker.position();
    // Lands 4.5 units past the end, so an end at x 10 gives 14.5. Depth is taken from the height
    // at take-off: y 3 gives z 0.03.
    engine::Tweens::Jump(walker, {pointEnd.x + kJumpAway, pointEnd.y, from.y / 100}, 1, 1, kJumpSeconds)
        .SetEase(engine::Ease::Linear);
}

void BossController::EventAnimJump() { engine().Instantiate(waterEff, transform().position()); }

void BossController::EndAnimJump() {
    // The countdown to the next boss resumes here, two seconds before this one is destroyed.
    if (auto* countdown = CreateBoss::Instance()) countdown->SetIsAllowCountDown(true);
    StartRoutine(_Destroy());
}

engine::Routine BossController::_Destroy() {
    co_await engine::Wait{2};
    engine().Destroy(&Walker());
}

void BossController::Thuhoach(engine::Transform& player, bool isMaxCap) {
    DecreaseHp(FruitController::Damage(isMaxCap), player);
    SetColor({1, 0, 0, 1});
    StartRoutine(CompleteShake());
}

// Same as Thuhoach, but the damage is always the one for a blade that is not at max.
void BossController::ThuhoachNow(engine::Transform& player) {
    DecreaseHp(FruitController::Damage(false), player);
    SetColor({1, 0, 0, 1});
    StartRoutine(CompleteShake());
}

engine::Routine BossController::CompleteShake() {
    co_await engine::Wait{FruitController::kFlashSeconds};
    SetColor({1, 1, 1, 1});
}

void BossController::SetColor(engine::Color color) {
    if (auto* g = graphic.Get()) g->SetColor(color);
}

void BossController::DecreaseHp(int value, engine::Transform& pos) {
    // A hit that arrives after the kill (the skin skill reaches every target) kills nothing again.
    if (dead_) return;
    // Widened before the sign is flipped, so negating even the smallest int cannot overflow.
    Saturating::AddTo(currentHp, -std::int64_t{value});
    SetSpriteHp();
    int roll = engine().random().Range(0, 100);
    // The roll is made on each counted hit, the killing one included, since the death check comes
    // later. With percent at 30 a roll of 30 throws a coin and 31 does not.
    if (percent >= roll) {
        // The payment is opened before the coin flies and settled by its id when ItemDrop
        // completes, so the amount is worked out by the closure and not at the hit.
        HandOverLedger::Id coin = HandOverLedger::Open([] { CoinLedger::Pay(CoinSource::Bosses, CoinDropNow()); });
        ItemDrop(pos, goldTemplate, [coin] { HandOverLedger::Settle(coin); });
    }
    if (currentHp <= 0) {
        // A hit of 50 on 30 points leaves -20; the shared value and the bar are brought back to 0.
        currentHp = 0;
        SetSpriteHp();
        BossDie(pos);
    }
}

void BossController::ItemDrop(engine::Transform& pos, const std::string& item, std::function<void()> onComplete) {
    engine::Engine& e = engine();
    engine::GameObject* piece = e.Instantiate(item, transform().position());
    if (!piece) {
        // With no piece to fly, completion runs at once, so the opened payment is still settled.
        if (onComplete) onComplete();
        return;
    }
    // As a child of the target the coin jumps to local zero, and so lands on the player even while
    // he walks.
    piece->transform().SetParent(&pos, true);
    engine::Handle<engine::GameObject> flying(piece);
    // The callback holds the engine and a handle but not the boss, which may be destroyed before
    // the coin lands.
    engine::Engine* engine = &e;
    engine::Tweens::LocalJump(piece->transform(), {0, 0, 0}, 3, 1, kCoinFlySeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([flying, engine, onComplete = std::move(onComplete)] {
            if (auto* a = AudioController::Instance()) a->SoundAddItem();
            if (auto* p = flying.Get()) engine->Destroy(p);
            if (onComplete) onComplete();
        });
}

void BossController::BossDie(engine::Transform& pos) {
    // Set before anything else, so DecreaseHp turns away further hits and OnBecameInvisible no
    // longer brings the arrow back.
    dead_ = true;
    if (auto* p = polygon.Get()) p->SetEnabled(false);
    engine::Engine& e = engine();
    engine::Vec3 at = transform().position();
    e.Instantiate(congratulateEff, at);
    if (auto* ui = uiGamePlay.Get()) ui->SetActiveDirectionBoss(false);
    if (auto* main = Main()) main->SetState(CharacterState::Die);
    engine::Random& rnd = e.random();
    // A handle, because the player may be gone by the time a gift has landed.
    engine::Handle<engine::Transform> player(&pos);
    for (int i = 0; i < kGifts; ++i) {
        engine::GameObject* gift = e.Instantiate(itemTemplate, at);
        if (!gift) continue;
        if (!itemSprite_.image.empty())
            if (auto* s = gift->GetComponentInChildren<engine::SpriteRenderer>()) s->sprite = itemSprite_;
        // Gifts first scatter up to 4 units each way, so a boss at x 5 drops them between 1 and 9.
        // A second jump then brings each to the player.
        engine::Vec3 land{rnd.Range(at.x - kGiftSpread, at.x + kGiftSpread),
                          rnd.Range(at.y - kGiftSpread, at.y + kGiftSpread), at.z};
        engine::Handle<engine::GameObject> g(gift);
        engine::Engine* engine = &e;
        engine::Tweens::Jump(gift->transform(), land, 3, 1, kGiftSeconds)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([g, player, engine] {
                auto* item = g.Get();
                if (!item) return;
                auto* to = player.Get();
                if (!to) {
                    engine->Destroy(item);
                    return;
                }
                item->transform().SetParent(to, true);
                engine::Tweens::LocalJump(item->transform(), {0, 0, 0}, 3, 1, kGiftSeconds)
                    .SetEase(engine::Ease::OutSine)
                    .OnComplete([g, engine] {
                        if (auto* i = g.Get()) engine->Destroy(i);
                    });
            });
    }
}

void BossController::EndAnimDie() {
    // Must run while info still describes the killed boss; SetData below replaces it with the next
    // record.
    if (auto* ui = uiGamePlay.Get()) ui->ShowUIWatchBonusRewardKillBoss(info.rewardInfo);
    // The index stops at the last record, so with three bosses the third keeps coming back.
    if (GameManager::indexBoss < static_cast<int>(DataGame::listDataBoss.size()) - 1) GameManager::indexBoss += 1;
    engine().Destroy(&Walker());
    // Still works on this object after Destroy, so it relies on the removal not happening inside
    // that call. The refill goes to the static currentHp, where the next boss finds it in
    // OnCreate.
    SetData();
    SetHp(info.hp);
}

void BossController::OnDestroy() {
    // No boss is on the field any more, even when the scene itself is going.
    FruitController::isBossDisappear = true;
    // Gone before its first pause ended (killed at once, the death is shorter than the pause): the
    // camera that came to look at it still goes back, and the player walks again.
    if (cameraOwed_) {
        cameraOwed_ = false;
        Observer::Instance().Notify(TopicName::camMoveToPlayer);
    }
    Observer::Instance().Notify(TopicName::onDestroyBoss);
    if (auto* ui = uiGamePlay.Get()) {
        ui->SetActiveDirectionBoss(false);
        ui->SetActiveHpBoss(false);
    }
}

void BossController::OnBecameVisible() {
    if (auto* ui = uiGamePlay.Get()) ui->SetActiveDirectionBoss(false);
}

void BossController::OnBecameInvisible() {
    // Not for a boss that is leaving or dead: nothing is left to chase.
    if (isDisAppear || dead_) return;
    if (auto* ui = uiGamePlay.Get()) ui->SetActiveDirectionBoss(true);
}

}  // namespace game
