#pragma once

// The boss: rises from smoke at the left edge of the lane, idles, walks to two random points of the
// lane with a pause at each and on over the right edge, where it jumps away with a splash. Each
// blade hit takes hit points and may throw a coin to the player; at zero it dies, scatters gifts,
// the kill's reward offer opens and the next boss of the list is made ready. Its hit points are
// shared by every appearance and kept in the save, so one that escapes comes back with its damage.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Routine.h"
#include "game/character/CharacterGameController.h"
#include "game/core/DataRecords.h"
#include "game/core/InterfaceHandle.h"
#include "game/harvest/IHit.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

class BossController : public CharacterGameController, public IHit {
  public:
    static constexpr float kIdleSeconds = 2;
    static constexpr float kReach = 0.5f;
    static constexpr int kGifts = 7;

    BossInfo info;
    static int currentHp;
    int strength = 0;
    engine::Vec3 pointStart, pointCenterFirst, pointCenterSecond, pointEnd;
    engine::Handle<engine::SkeletonAnimation> graphic;
    // Template paths of the gift, the splash, the kill effect, the thrown coin and the smoke.
    std::string itemTemplate;
    std::string waterEff;
    std::string congratulateEff;
    std::string goldTemplate;
    int percent = 0;
    std::string smokeEff;
    engine::Sprite goldSprite, gemSprite;
    engine::Handle<engine::PolygonCollider> polygon;
    bool isAllowSetDirectionToEndPoint = true;
    bool isAllowSetDirectionToSecondCenterPoint = true;
    bool isDisAppear = false;
    // The gameplay screen of the scene it came into.
    InterfaceHandle<IGameplayScreen> uiGamePlay;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    void ChangeAnimation(CharacterState state) override;
    void EndAnimDie() override;
    void EventAnimJump() override;
    void EndAnimJump() override;

    void Thuhoach(engine::Transform& player, bool isMaxCap) override;
    void ThuhoachNow(engine::Transform& player) override;
    int Strength() const override { return strength; }

    void SetData();
    void SetHp(int value);
    void SetSpriteHp();
    void Appear();
    void Move();
    void Disappear();
    void DecreaseHp(int value, engine::Transform& pos);
    void ItemDrop(engine::Transform& pos, const std::string& item, std::function<void()> onComplete);
    void BossDie(engine::Transform& pos);
    void SetColor(engine::Color color);
    engine::Routine CompleteShake();
    engine::Routine _Idle(engine::Vec3 vector, std::function<void()> callBack);
    engine::Routine _Destroy();

    // The coins one thrown coin is worth: the boss record current when it lands.
    static int CoinDropNow();
    // The parent object that walks, or this object when it has none.
    engine::GameObject& Walker() const;
    bool IsDead() const { return dead_; }

  private:
    bool InView() const;
    // The route's turn at a centre point: stop, idle, then walk on towards `next`.
    void TurnAt(engine::Vec3 next);
    // The gift's look for the current reward kind.
    engine::Sprite itemSprite_;
    bool dead_ = false;
    // The camera swung over at the appearance and has not been sent back yet.
    bool cameraOwed_ = false;
};

}  // namespace game
