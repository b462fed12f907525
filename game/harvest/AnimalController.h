#pragma once

// An animal in its pen: a harvest target drawn by a skeleton that walks to random points inside
// the pen's rectangle, flashes red when hit, releases its produce at zero hit points, vanishes,
// and comes back where it fell after its cooldown.

#include "game/harvest/WanderingController.h"

namespace game {

class FruitGenerator;

class AnimalController : public WanderingController {
  public:
    // Walks up to 12 up or down, rests 2.5 to 5.5 s.
    AnimalController() : WanderingController({12.0f, 2.5f, 5.5f}) { speed = 1.5f; }

    engine::Handle<FruitGenerator> fruitGenerator;

    void OnCreate() override;
    void Start() override;

    void SetParam(float _minX, float _maxX, float _minY, float _maxY, FruitGenerator* _fruitGenerator);

    void Thuhoach(engine::Transform& player, bool isMaxCap) override;
    void ThuhoachNow(engine::Transform& player) override;
    engine::Routine CompleteShake2(engine::Handle<engine::Transform> player);
    void InstanceNongSan(engine::Handle<engine::Transform> player);
    engine::Routine FlyToPl(engine::Handle<engine::GameObject> fruit, engine::Handle<engine::Transform> player);
    void AnimalThuHoach();
    engine::Routine BackToCay() override;
    void OpenBox() override;
};

}  // namespace game
