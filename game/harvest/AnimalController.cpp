#include "game/harvest/AnimalController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/harvest/FruitGenerator.h"
#include "game/player/PlayerController.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void AnimalController::OnCreate() { FruitController::OnCreate(); }

void AnimalController::Start() {
    AddObserver();
    crrHp = hp;
    RandomPointMove();
}

void AnimalController::SetParam(float _minX, float _maxX, float _minY, float _maxY, FruitGenerator* _fruitGenerator) {
    minX = _minX;
    maxX = _maxX;
    minY = _minY;
    maxY = _maxY;
    fruitGenerator = _fruitGenerator;
}

void AnimalController::RandomPointMove() {
    engine::Random& rnd = engine().random();
    engine::Vec3 at = transform().position();
    // Always towards the other half of the pen.
    float dx = at.x < (minX + maxX) * 0.5f ? rnd.Range(6.0f, 18.0f) : rnd.Range(-18.0f, -6.0f);
    float tx = std::clamp(at.x + dx, minX, maxX);
    float ty = std::clamp(at.y + rnd.Range(-12.0f, 12.0f), minY, maxY);
    engine::Handle<AnimalController> self = this;
    tween = engine::Tweens::Move(transform(), {tx, ty, 0}, speed)
                .SetSpeedBased()
                .SetEase(engine::Ease::Linear)
                .OnComplete([self] {
                    if (auto* me = self.Get()) me->AfterMove();
                });
    if (auto* s = skeletonZombie.Get()) s->SetScaleX(tx > at.x ? 1.0f : -1.0f);
    Move();
}

void AnimalController::AfterMove() {
    SetAnim("Idle", true, 1);
    Invoke(kRandomPointMove, engine().random().Range(2.5f, 5.5f), [this] { RandomPointMove(); });
}

void AnimalController::Move() { SetAnim("Move", true, 1.4f); }

void AnimalController::Idle() { SetAnim("Idle", true, 1); }

void AnimalController::SetAnim(const std::string& nameAnim, bool loop, float timeScale) {
    auto* s = skeletonZombie.Get();
    if (!s || s->CurrentAnimationName(0) == nameAnim) return;
    if (auto* entry = s->SetAnimation(0, nameAnim, loop)) entry->timeScale = timeScale;
}

void AnimalController::Tint(float rgb) {
    if (auto* s = skeletonZombie.Get()) {
        engine::Color c = s->color();
        s->SetColor({1, rgb, rgb, c.a});
    }
}

void AnimalController::Thuhoach(engine::Transform& player, bool isMaxCap) {
    crrHp -= static_cast<float>(Damage(isMaxCap));
    Tint(0);
    StartRoutine(CompleteShake2(&player));
}

void AnimalController::ThuhoachNow(engine::Transform& player) {
    crrHp = 0;
    Tint(0);
    StartRoutine(CompleteShake2(&player));
}

engine::Routine AnimalController::CompleteShake2(engine::Handle<engine::Transform> player) {
    co_await engine::Wait{kFlashSeconds};
    Tint(1);
    if (crrHp > 0 || isDeath) co_return;
    isDeath = true;
    tween.Kill(false);
    for (int i = 0; i < numberFruit; ++i) {
        InstanceNongSan(player);
        Saturating::AddTo(GameManager::totalPointFruit, pointFruit);
    }
    if (auto* p = GameplayContext::CurrentPlayer()) {
        p->SetSlideBar();
        p->CheckDropBooster(transform().position());
    }
    SetAnim("Idle", false, 1);
    CancelInvoke(kRandomPointMove);
    AnimalThuHoach();
}

void AnimalController::InstanceNongSan(engine::Handle<engine::Transform> player) {
    engine::Handle<AnimalController> self = this;
    HopOut([self, player](engine::Handle<engine::GameObject> item) {
        if (auto* me = self.Get()) me->StartRoutine(me->FlyToPl(item, player));
    });
}

engine::Routine AnimalController::FlyToPl(engine::Handle<engine::GameObject> fruit,
                                          engine::Handle<engine::Transform> player) {
    co_await engine::Wait{kRestSeconds};
    int slot = idPos;
    JumpInto(fruit, player, [slot] {
        if (slot >= 0 && slot < static_cast<int>(GameManager::totalFruit.size()))
            Saturating::AddTo(GameManager::totalFruit[slot], 1);
    });
}

void AnimalController::AnimalThuHoach() {
    if (auto* box = boxCollider.Get()) box->SetEnabled(false);
    if (auto* s = skeletonZombie.Get()) s->SetAlpha(0);
    if (typeFruit < kFirstWood) StartRoutine(BackToCay());
}

engine::Routine AnimalController::BackToCay() {
    co_await engine::Wait{timeCooldown};
    OpenBox();
}

void AnimalController::OpenBox() {
    if (auto* s = skeletonZombie.Get()) s->SetAlpha(1);
    RandomPointMove();
    isDeath = false;
    if (isBossDisappear)
        if (auto* box = boxCollider.Get()) box->SetEnabled(true);
    crrHp = hp;
}

engine::Drawable* AnimalController::SortingRenderer() {
    return gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

}  // namespace game
