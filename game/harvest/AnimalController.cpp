/*
 * Runs an animal that is harvested by hits. A hit lowers its health at once and starts a flash;
 * when the flash ends, CompleteShake2 checks the health and, at zero or below, gives out the items
 * and points, hides the animal and stops its wandering. Types below kFirstWood come back through
 * BackToCay and OpenBox after the cooldown. The isDeath flag is set at the harvest and cleared at
 * the return, so one life pays out once.
 */
#include "game/harvest/AnimalController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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

void AnimalController::Thuhoach(engine::Transform& player, bool isMaxCap) {
    crrHp -= static_cast<float>(Damage(isMaxCap));
    Tint(0);
    StartRoutine(CompleteShake2(&player));
}

void AnimalController::ThuhoachNow(engine::Transform& player) {
    // With no health left the shared routine always takes the harvest branch, whatever the damage
    // would have been.
    crrHp = 0;
    Tint(0);
    StartRoutine(CompleteShake2(&player));
}

engine::Routine AnimalController::CompleteShake2(engine::Handle<engine::Transform> player) {
    co_await engine::Wait{kFlashSeconds};
    Tint(1);
    // Several hits may land within one flash, each with its own routine; the first to find no
    // health pays out and the others stop here.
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
    // The item lands later, so the callback holds a handle and does nothing if the animal is gone
    // by then.
    engine::Handle<AnimalController> self = this;
    HopOut([self, player](engine::Handle<engine::GameObject> item) {
        if (auto* me = self.Get()) me->StartRoutine(me->FlyToPl(item, player));
    });
}

engine::Routine AnimalController::FlyToPl(engine::Handle<engine::GameObject> fruit,
                                          engine::Handle<engine::Transform> player) {
    co_await engine::Wait{kRestSeconds};
    // Copied by value so that the landing callback can count the fruit without the animal; a slot
    // outside totalFruit is not counted.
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
    // The collider was switched off at the harvest, and this turns it on again just when
    // isBossDisappear is set.
    if (isBossDisappear)
        if (auto* box = boxCollider.Get()) box->SetEnabled(true);
    // Health is restored with the return, so the next hit starts from a full hp.
    crrHp = hp;
}

}  // namespace game
