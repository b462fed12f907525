/*
 * Keeps a dynamic Box2D body and its object's transform in agreement. The body lives from OnEnable
 * to Destroy, and the settings kept in fields carry over to the next one. PushTransform must run
 * before the step and PullTransform after it: the first compares the transform with the values
 * last exchanged to find moves made by the game, and records the body's state so that the second
 * can tell what the step changed.
 */
#include "engine/physics/RigidBody.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vec2 RigidBody::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (!body_) return;
    body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    body_->SetAwake(true);
}

void RigidBody::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_) body_->SetFixedRotation(fixed);
}

void RigidBody::SetSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    if (body_) body_->SetSleepingAllowed(allowed);
}

void RigidBody::OnEnable() {
    if (body_) return;
    world_ = &PhysicsWorld::Of(engine());
    const Transform& t = transform();
    // Starting from the transform's own values keeps the first PushTransform from seeing a move.
    writtenPosition_ = t.position().xy();
    writtenRotation_ = t.rotation();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(writtenPosition_.x, writtenPosition_.y);
    def.angle = writtenRotation_ * kDegToRad;
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.fixedRotation = fixedRotation_;
    def.allowSleep = sleepingAllowed_;
    body_ = world_->world().CreateBody(&def);
    world_->Add(*this);
    // Colliders that came first sit on static bodies of their own; they move onto this one.
    for (auto& comp : gameObject().components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->attached_) {
            c->Detach();
            c->Attach();
        }
}

void RigidBody::OnDisable() { Destroy(); }

void RigidBody::OnDestroy() { Destroy(); }

void RigidBody::Destroy() {
    if (!body_ || !world_) return;
    // Saved while the body still exists, so enabling again resumes with the same linear velocity.
    b2Vec2 v = body_->GetLinearVelocity();
    velocity_ = {v.x, v.y};
    std::vector<Collider*> moved;
    for (auto& comp : gameObject().components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->attached_ && c->rigidBody_ == this) {
            // Destroying a Box2D body destroys its fixtures too, so the colliders let go of theirs
            // first.
            c->Detach();
            moved.push_back(c);
        }
    world_->world().DestroyBody(body_);
    body_ = nullptr;
    world_->Remove(*this);
    // Colliders that stay on go back to static bodies of their own.
    for (Collider* c : moved)
        if (c->IsActiveAndEnabled()) c->Attach();
}

void RigidBody::PushTransform(float dt) {
    swept_ = false;
    const Transform& t = transform();
    Vec2 p = t.position().xy();
    float r = t.rotation();
    if (r != writtenRotation_) {
        body_->SetTransform(body_->GetPosition(), r * kDegToRad);
        writtenRotation_ = r;
    }
    if (p != writtenPosition_) {
        b2Vec2 d(p.x - body_->GetPosition().x, p.y - body_->GetPosition().y);
        if (d.Length() <= teleportDistance_) {
            // Covering the move as a velocity lets the solver stop the body at a wall.
            velocityBeforeSweep_ = body_->GetLinearVelocity();
            // The sweep is added to the present velocity and needs dt above zero: a move of 0.5
            // with dt 0.02 adds 25 units per second.
            body_->SetLinearVelocity(velocityBeforeSweep_ + (1.0f / dt) * d);
            swept_ = true;
        } else {
            body_->SetTransform(b2Vec2(p.x, p.y), body_->GetAngle());
        }
        writtenPosition_ = p;
        body_->SetAwake(true);
    }
    // Taken after a teleport or turn, so PullTransform does not mistake either for motion from the
    // step.
    positionBeforeStep_ = body_->GetPosition();
    angleBeforeStep_ = body_->GetAngle();
}

void RigidBody::PullTransform() {
    Transform& t = transform();
    b2Vec2 p = body_->GetPosition();
    if (swept_) body_->SetLinearVelocity(velocityBeforeSweep_);
    // A swept body that a wall held in place has not moved, yet its transform already shows the
    // target and must be set back.
    if (swept_ || p != positionBeforeStep_) {
        t.SetPosition({p.x, p.y, t.position().z});
        // Read back from the transform instead of copied from p, so rounding there cannot look
        // like a move in the exact comparison of PushTransform.
        writtenPosition_ = t.position().xy();
    }
    if (!fixedRotation_ && body_->GetAngle() != angleBeforeStep_) {
        t.SetRotation(body_->GetAngle() * kRadToDeg);
        writtenRotation_ = t.rotation();
    }
}

}  // namespace engine
