#pragma once

// A zombie roaming its zone: a harvest target drawn by a skeleton. Cut down, it plays one of its two
// deaths and scatters money that jumps into the player (five coin pieces, or one gem piece that
// also opens the bonus-gem offer), vanishes, and after its cooldown comes back where it fell. Unlike
// crops and animals it pays no heed to a boss: it keeps its collider and its drawing order.

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/timing/TweenRef.h"
#include "game/economy/HandOverLedger.h"
#include "game/harvest/FruitController.h"

namespace game {

class SpawnZombie;

class ZombieController : public FruitController {
  public:
    static constexpr const char* kRandomPointMove = "RandomPointMove";
    static constexpr int kCoinPieces = 5;

    bool isGem = false;
    float speed = 1;
    engine::Handle<engine::SkeletonAnimation> skeletonZombie;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    engine::TweenRef tween;
    bool isDeath = false;
    int amount = 0;
    engine::Handle<SpawnZombie> spawnZombie;

    void OnCreate() override;
    void Start() override;

    void SetParam(float _minX, float _maxX, float _minY, float _maxY, int _goldDrop, SpawnZombie* _spawnZombie);
    void Thuhoach(engine::Transform& player, bool isMaxCap) override;
    void ThuhoachNow(engine::Transform& player) override;

    void RandomPointMove();
    void AfterMove();
    void Move();
    void Idle();
    void SetAnim(const std::string& nameAnim, bool loop, float timeScale);
    void SetSpeed(float _speed) { speed = _speed; }
    engine::Routine CompleteShake2(engine::Handle<engine::Transform> player);
    void InstanceGoldGem(engine::Handle<engine::Transform> player);
    // Runs on the player: it lands even when the zombie is long gone. What it pays is settled in
    // the ledger, so a piece still flying when the scene ends is paid all the same.
    static engine::Routine FlyToP(engine::Handle<engine::GameObject> fruit, engine::Handle<engine::Transform> pos,
                                  bool isGem, int amount, HandOverLedger::Id settlement);
    void AnimationComplete(engine::TrackEntry& trackEntry);
    void FruitThuHoach2();
    engine::Routine BackToCay() override;
    void OpenBox() override;

  protected:
    engine::Drawable* SortingRenderer() override;

  private:
    void Tint(float rgb);
    int completeListener_ = 0;
};

}  // namespace game
