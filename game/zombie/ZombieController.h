#pragma once

// A zombie roaming its zone: a harvest target drawn by a skeleton. Cut down, it plays one of its two
// deaths and scatters money that jumps into the player (five coin pieces, or one gem piece that
// also opens the bonus-gem offer), vanishes, and after its cooldown comes back where it fell. Unlike
// crops and animals it pays no heed to a boss: it keeps its collider and its drawing order.

#include "game/economy/HandOverLedger.h"
#include "game/harvest/WanderingController.h"

namespace game {

class SpawnZombie;

class ZombieController : public WanderingController {
  public:
    static constexpr int kCoinPieces = 5;

    // Walks up to 10 up or down, rests 1.5 to 3 s.
    ZombieController() : WanderingController({10.0f, 1.5f, 3.0f}) {}

    bool isGem = false;
    int amount = 0;
    engine::Handle<SpawnZombie> spawnZombie;

    void OnCreate() override;
    void Start() override;

    void SetParam(float _minX, float _maxX, float _minY, float _maxY, int _goldDrop, SpawnZombie* _spawnZombie);
    void Thuhoach(engine::Transform& player, bool isMaxCap) override;
    void ThuhoachNow(engine::Transform& player) override;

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

  private:
    int completeListener_ = 0;
};

}  // namespace game
