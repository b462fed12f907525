#pragma once

// A dynamic Box2D body for an actor that moves (the player). The colliders of its object become
// its fixtures. Solid fixtures of other objects stop it; triggers report to it.
//
// The game may move the object through its transform instead of the velocity: the next physics
// step sweeps the body over that distance (as a velocity for the one step), so walls still stop
// it. A jump longer than teleportDistance is taken as a teleport and moves the body there at once.
//
// The body never sleeps unless allowed: Box2D reports no contacts of a sleeping body, and a still
// player must still notice a trigger that appears under it.

#include <box2d/box2d.h>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

class RigidBody : public Component {
  public:
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // On by default: top-down actors do not spin when they brush a corner.
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    bool sleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool allowed);
    float teleportDistance() const { return teleportDistance_; }
    void SetTeleportDistance(float distance) { teleportDistance_ = distance; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

  private:
    friend class Collider;
    friend class PhysicsWorld;

    void Destroy();
    // Before the step: picks up moves of the transform.
    void PushTransform(float dt);
    // After the step: the body's position goes back to the transform.
    void PullTransform();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    size_t worldIndex_ = 0;
    Vec2 velocity_{};  // kept while there is no body
    bool fixedRotation_ = true;
    bool sleepingAllowed_ = false;
    float teleportDistance_ = 2.0f;

    Vec2 writtenPosition_{};
    float writtenRotation_ = 0;
    b2Vec2 positionBeforeStep_{};
    float angleBeforeStep_ = 0;
    bool swept_ = false;
    b2Vec2 velocityBeforeSweep_{};
};

}  // namespace engine
