#pragma once

// The 2D physics of an engine: one Box2D world with zero gravity. It is created on first use by
// the first collider or rigid body (PhysicsWorld::Of) and steps in the frame's physics phase:
//  1. transforms the game moved are pushed into the world (position, rotation; a changed scale
//     rebuilds the fixtures; a changed layer refilters them);
//  2. the world steps with the scaled frame time, in equal sub-steps of at most 1/60 s;
//  3. dynamic bodies write their positions back to their transforms;
//  4. the trigger-enter contacts found during the step are delivered, once per pair, to every
//     component of both objects. They are delivered after the step, so handlers may create,
//     destroy, enable and disable colliders; a pair whose collider went away or was disabled
//     before its turn is skipped.

#include <box2d/box2d.h>

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class RigidBody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
};

class PhysicsWorld : public EngineSystem {
  public:
    static constexpr unsigned kAllLayers = 0xFFFF;
    static constexpr float kMaxSubStep = 1.0f / 60.0f;
    static constexpr int kMaxSubSteps = 8;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The engine's world, created on first use.
    static PhysicsWorld& Of(Engine& engine);

    void Physics(Engine& engine, float dt) override;
    // The physics phase of one frame (see above); nothing happens for dt <= 0.
    void Step(float dt);

    // Enabled colliders (triggers included) on the layers of layerMask whose shapes overlap the
    // circle, in creation order. Static colliders are seen where their objects are now; dynamic
    // bodies where the last step left them.
    std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius, unsigned layerMask = kAllLayers);
    // Keeps of `colliders` exactly those OverlapCircleAll would find, in their own order. It tests
    // only the colliders given, so asking about a few costs nothing however full the world is.
    void KeepOverlapping(std::vector<Handle<Collider>>& colliders, Vec2 centre, float radius,
                         unsigned layerMask = kAllLayers);
    // The nearest collider hit by the segment from origin along direction (any length) for
    // distance units.
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask = kAllLayers);

    b2World& world() { return *world_; }
    // The static body at the origin that still colliders share.
    b2Body& SharedBody();
    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }

  private:
    friend class Collider;
    friend class RigidBody;
    class ContactQueue;

    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(RigidBody& b);
    void Remove(RigidBody& b);
    // Pairs touching before a fixture rebuild do not report a second enter.
    void KeepTouching(Collider& c);
    void SyncColliders();
    void DeliverContacts();

    std::unique_ptr<b2World> world_;
    b2Body* shared_ = nullptr;
    unsigned long steps_ = 0;
    std::unique_ptr<ContactQueue> contacts_;
    std::vector<Collider*> colliders_;
    // Colliders whose transform or layer changed since their last sync.
    std::vector<Collider*> moved_;
    std::vector<Collider*> syncing_;
    std::vector<RigidBody*> bodies_;
};

}  // namespace engine
