#pragma once

// A harvest target that roams a rectangle (an animal in its pen, a zombie in its zone), drawn by a
// skeleton: it walks to a random point across the middle from where it stands, rests a while and
// sets off again; a hit tints it red for a moment.

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/timing/TweenRef.h"
#include "game/harvest/FruitController.h"

namespace game {

class WanderingController : public FruitController {
  public:
    static constexpr const char* kRandomPointMove = "RandomPointMove";

    float speed = 1;
    engine::Handle<engine::SkeletonAnimation> skeletonZombie;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    engine::TweenRef tween;
    bool isDeath = false;

    // Sets off for a point 6 to 18 across, toward the rectangle's other half, and up to the kind's
    // reach up or down, inside the rectangle.
    void RandomPointMove();
    // Arrived: stands and waits the kind's rest before the next walk.
    void AfterMove();
    void Move();
    void Idle();
    void SetAnim(const std::string& nameAnim, bool loop, float timeScale);
    void SetSpeed(float _speed) { speed = _speed; }

  protected:
    // What tells one kind's roaming from another's: how far up or down a walk may go, and the
    // range its rests are drawn from.
    struct Roam {
        float reachY;
        float restMin, restMax;
    };
    explicit WanderingController(Roam roam) : roam_(roam) {}

    // 1 shows the figure as drawn, 0 in full red.
    void Tint(float rgb);
    // The skeleton's renderer, found on the object or its children.
    engine::Drawable* SortingRenderer() override;

  private:
    Roam roam_;
};

}  // namespace game
