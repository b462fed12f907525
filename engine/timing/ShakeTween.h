#pragma once

// Shakes a transform's local position in the x-y plane and brings it back to where it started.
// The path visits one point per shake (vibrato shakes a second), each pointing roughly opposite
// the last: randomness is how many degrees a direction may turn away from that opposite. With
// fade out the distance shrinks to nothing over the shake; it never exceeds the strength.

#include <vector>

#include "engine/core/Math.h"
#include "engine/timing/Tween.h"

namespace engine {

class Transform;

class ShakeTween : public Tween {
  public:
    ShakeTween(Transform& target, float duration, float strength, float vibrato, float randomness, bool snapping,
               bool fadeOut);

  protected:
    // Draws the path from the engine's random source, so a seeded run repeats it.
    float Begin(Engine& engine) override;
    void Apply(float p) override;

  private:
    Transform* transform_;
    Vec3 start_{};
    std::vector<Vec3> points_;  // offsets from the start; the last is zero
    float seconds_;
    float strength_;
    float vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
};

}  // namespace engine
