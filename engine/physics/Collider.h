#pragma once

// Base of the 2D colliders. A collider is a set of Box2D fixtures on the rigid body of its own
// object if there is one. Without one, a collider that has not moved since it came into the world
// has its fixtures, placed where it stands, on the world's one shared static body (Box2D walks every
// body each step, so a field of still crops costs nothing); once it moves it gets a static body of
// its own that follows the object's world transform. A trigger is a sensor: it reports trigger-enter and never pushes
// anything; a solid collider stops dynamic bodies. The collision category is the object's layer (bit 1 << layer).
//
// Box2D only reports a contact when one side is a dynamic body, so two static triggers never meet:
// the player carries the rigid body that makes its contacts with areas and pick-ups.
//
// Disabling the collider or deactivating its object removes the fixtures; enabling creates them
// again, so a body still inside reports a fresh trigger-enter.

#include <box2d/box2d.h>

#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TransformListener.h"
#include "engine/physics/Bounds.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component, public TransformListener {
  public:
    using Shape = std::variant<b2CircleShape, b2PolygonShape>;

    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Centre of the shape in the object's local space (scaled and turned with the object).
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // World box of the shape at the object's current transform, whether enabled or not.
    Bounds bounds() const;
    // The rigid body the fixtures sit on, or nullptr for a static collider.
    RigidBody* attachedRigidBody() const { return rigidBody_; }
    // Whether the collider is in the world now (enabled, active and not of zero size).
    bool HasFixtures() const { return !fixtures_.empty(); }
    // Order of creation; queries return colliders in this order.
    unsigned long serial() const { return serial_; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    // Queues the collider for the next sync: only moved colliders are looked at.
    void TransformChanged() final;

  protected:
    // The shapes in the body's frame for an object of world scale `scale`, offset included.
    // Too small a shape is left out, so a collider scaled to zero has no fixtures.
    virtual void BuildShapes(Vec2 scale, std::vector<Shape>& out) const = 0;
    // Call after a shape value changed.
    void Rebuild();

  private:
    friend class PhysicsWorld;
    friend class RigidBody;

    void Attach();
    void Detach();
    void CreateFixtures();
    void DestroyFixtures();
    // Brings the fixtures up to date with the object's transform and layer.
    void Sync();
    b2Body* body() const;

    PhysicsWorld* world_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body when there is no rigid body
    bool shared_ = false;        // on the world's shared static body
    bool everMoved_ = false;
    // The world's step count when it came in: placed again before any step, it is still still.
    unsigned long attachedAtStep_ = 0;
    RigidBody* rigidBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    bool attached_ = false;
    size_t worldIndex_ = 0;
    // Bumped whenever the fixtures leave the world, so contacts found before are dropped.
    unsigned generation_ = 0;
    unsigned long serial_ = 0;

    Vec2 pushedPosition_{};
    float pushedRotation_ = 0;
    Vec2 pushedScale_{1, 1};
    int pushedLayer_ = 0;
    // The transform's world stamp at the last sync.
    unsigned long syncedStamp_ = 0;
    bool synced_ = false;
    // In the world's list of colliders to sync.
    bool queued_ = false;

    bool isTrigger_ = false;
    Vec2 offset_{};
};

}  // namespace engine
