#pragma once

// An animal in its pen: a harvest target drawn by a skeleton that walks to random points inside
// the pen's rectangle, flashes red when hit, releases its produce at zero hit points, vanishes,
// and comes back where it fell after its cooldown.

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/timing/TweenRef.h"
#include "game/harvest/FruitController.h"

namespace game {

class FruitGenerator;

class AnimalController : public FruitController {
  public:
    static constexpr const char* kRandomPointMove = "RandomPointMove";

    float speed = 1.5f;
    engine::Handle<engine::SkeletonAnimation> skeletonZombie;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    engine::TweenRef tween;
    bool isDeath = false;
    engine::Handle<FruitGenerator> fruitGenerator;

    void OnCreate() override;
    void Start() override;

    void SetParam(float _minX, float _maxX, float _minY, float _maxY, FruitGenerator* _fruitGenerator);
    void RandomPointMove();
    void AfterMove();
    void Move();
    void Idle();
    void SetAnim(const std::string& nameAnim, bool loop, float timeScale);
    void SetSpeed(float _speed) { speed = _speed; }

    void Thuhoach(engine::Transform& player, bool isMaxCap) override;
    void ThuhoachNow(engine::Transform& player) override;
    engine::Routine CompleteShake2(engine::Handle<engine::Transform> player);
    void InstanceNongSan(engine::Handle<engine::Transform> player);
    engine::Routine FlyToPl(engine::Handle<engine::GameObject> fruit, engine::Handle<engine::Transform> player);
    void AnimalThuHoach();
    engine::Routine BackToCay() override;
    void OpenBox() override;

  protected:
    // The skeleton's renderer, found on the animal or its children.
    engine::Drawable* SortingRenderer() override;

  private:
    void Tint(float rgb);
};

}  // namespace game
