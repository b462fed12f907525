/*
 * Keeps a collider's Box2D fixtures in step with its object. Attach picks the body and creates the
 * fixtures, transform changes queue the collider with the world, and the world's sync calls Sync
 * to apply them. The pushed values record what the fixtures were last built or placed with;
 * CreateFixtures works from them and Sync compares against them. Detach undoes all of it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {
unsigned long gNextSerial = 0;

// Layer 3 gives bit 8. A layer outside the valid range falls back to bit 1, the same as layer 0.
uint16 CategoryOf(int layer) {
    return layer >= 0 && layer < Layers::kMaxLayers ? static_cast<uint16>(1u << layer) : uint16(1);
}

Vec2 WorldScale(const Transform& t) { return t.lossyScale().xy(); }
}  // namespace

Collider::Collider() : serial_(++gNextSerial) {}

Collider::~Collider() { Detach(); }

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    Rebuild();
}

void Collider::SetOffset(Vec2 offset) {
    offset_ = offset;
    Rebuild();
}

void Collider::OnEnable() { Attach(); }

void Collider::OnDisable() { Detach(); }

void Collider::OnDestroy() { Detach(); }

// Derived from ownBody_, shared_ and rigidBody_, so these must still describe the old body when
// fixtures are destroyed and already describe the new one when they are created.
b2Body* Collider::body() const {
    if (ownBody_) return ownBody_;
    if (shared_) return world_ ? &world_->SharedBody() : nullptr;
    return rigidBody_ ? rigidBody_->body_ : nullptr;
}

void Collider::Attach() {
    if (attached_) return;
    world_ = &PhysicsWorld::Of(engine());
    rigidBody_ = nullptr;
    // Only a rigid body that already has its Box2D body counts; the first such component is taken.
    for (auto& comp : gameObject().components())
        if (auto* rb = dynamic_cast<RigidBody*>(comp.get()); rb && rb->body_) {
            rigidBody_ = rb;
            break;
        }
    const Transform& t = transform();
    // Must be set before CreateFixtures, which reads the scale, placement and layer from here.
    pushedPosition_ = t.position().xy();
    pushedRotation_ = t.rotation();
    pushedScale_ = WorldScale(t);
    pushedLayer_ = gameObject().layer();
    synced_ = false;
    shared_ = !rigidBody_ && !everMoved_;
    attachedAtStep_ = world_->steps_;
    if (!rigidBody_ && !shared_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(pushedPosition_.x, pushedPosition_.y);
        def.angle = pushedRotation_ * kDegToRad;
        ownBody_ = world_->world().CreateBody(&def);
    }
    CreateFixtures();
    world_->Add(*this);
    attached_ = true;
    transform().AddListener(this);
    // Queues a first sync even if the object never moves. It has to follow attached_ = true, or it
    // would return at once.
    TransformChanged();
}

void Collider::TransformChanged() {
    if (queued_ || !attached_ || !world_) return;
    queued_ = true;
    world_->moved_.push_back(this);
}

// Disable, destroy and the destructor all end here; the attached_ test makes repeated calls
// harmless.
void Collider::Detach() {
    if (!attached_) return;
    transform().RemoveListener(this);
    if (world_) {
        if (queued_) std::erase(world_->moved_, this);
        if (ownBody_)
            world_->world().DestroyBody(ownBody_);  // takes its fixtures along
        else
            DestroyFixtures();
        // Cleared only after DestroyFixtures, which finds the shared body through this flag.
        shared_ = false;
        world_->Remove(*this);
    }
    ownBody_ = nullptr;
    rigidBody_ = nullptr;
    fixtures_.clear();
    attached_ = false;
    queued_ = false;
    ++generation_;
}

void Collider::CreateFixtures() {
    b2Body* b = body();
    if (!b) return;
    std::vector<Shape> shapes;
    BuildShapes(pushedScale_, shapes);
    if (shared_) {
        // The shared body sits at the origin: the shapes go where the object stands.
        b2Transform xf(b2Vec2(pushedPosition_.x, pushedPosition_.y), b2Rot(pushedRotation_ * kDegToRad));
        for (auto& shape : shapes) {
            if (auto* circle = std::get_if<b2CircleShape>(&shape)) {
                circle->m_p = b2Mul(xf, circle->m_p);
            } else if (auto* polygon = std::get_if<b2PolygonShape>(&shape)) {
                b2Vec2 v[b2_maxPolygonVertices];
                for (int i = 0; i < polygon->m_count; ++i) v[i] = b2Mul(xf, polygon->m_vertices[i]);
                // Set also recomputes the normals and centroid, which moving the vertices alone
                // would leave stale.
                polygon->Set(v, polygon->m_count);
            }
        }
    }
    for (auto& shape : shapes) {
        b2FixtureDef fd;
        // Box2D clones the shape in CreateFixture, so the local vector may go away afterwards.
        fd.shape = std::visit([](auto& s) -> const b2Shape* { return &s; }, shape);
        fd.isSensor = isTrigger_;
        fd.density = 1;
        fd.friction = 0;  // seen from above: a body slides along walls
        fd.restitution = 0;
        fd.filter.categoryBits = CategoryOf(pushedLayer_);
        fd.filter.maskBits = 0xFFFF;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(b->CreateFixture(&fd));
    }
}

void Collider::DestroyFixtures() {
    b2Body* b = body();
    if (b)
        for (b2Fixture* f : fixtures_) b->DestroyFixture(f);
    fixtures_.clear();
}

void Collider::Rebuild() {
    if (!attached_ || !world_) return;
    // Has to come before the fixtures are destroyed, because it reads their current contacts. It
    // marks those pairs so the new fixtures do not report a second enter.
    world_->KeepTouching(*this);
    DestroyFixtures();
    CreateFixtures();
}

void Collider::Sync() {
    const Transform& t = transform();
    // Most colliders stand still: while the world map holds, scale, position and rotation do too.
    unsigned long stamp = t.worldStamp();
    bool moved = !synced_ || stamp != syncedStamp_;
    syncedStamp_ = stamp;
    synced_ = true;
    // Scale is baked into the shapes, so a change needs new fixtures, while a move of an own body
    // only needs SetTransform.
    if (moved) {
        Vec2 scale = WorldScale(t);
        if (scale != pushedScale_) {
            pushedScale_ = scale;
            Rebuild();
        }
    }
    if (int layer = gameObject().layer(); layer != pushedLayer_) {
        pushedLayer_ = layer;
        // The category can be changed on the existing fixtures, so no rebuild is needed.
        for (b2Fixture* f : fixtures_) {
            b2Filter filter = f->GetFilterData();
            filter.categoryBits = CategoryOf(layer);
            f->SetFilterData(filter);
        }
    }
    if (rigidBody_ || !moved) return;  // a rigid body follows its transform itself
    Vec2 p = t.position().xy();
    float r = t.rotation();
    if (shared_) {
        if (p == pushedPosition_ && r == pushedRotation_) return;
        if (world_->steps_ == attachedAtStep_) {
            // Set in place after it was made (a template's child placed by its builder).
            pushedPosition_ = p;
            pushedRotation_ = r;
            Rebuild();
            return;
        }
        // It moves after all: onto a body of its own, with no second enter for what it touches.
        world_->KeepTouching(*this);
        DestroyFixtures();
        // Cleared after the old fixtures are gone and before the new ones are made, so that body()
        // gives the shared body first and the new one after. everMoved_ stays set, so a later
        // Attach goes straight to an own body.
        shared_ = false;
        everMoved_ = true;
        pushedPosition_ = p;
        pushedRotation_ = r;
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = r * kDegToRad;
        ownBody_ = world_->world().CreateBody(&def);
        CreateFixtures();
        return;
    }
    if (p != pushedPosition_ || r != pushedRotation_) {
        pushedPosition_ = p;
        pushedRotation_ = r;
        ownBody_->SetTransform(b2Vec2(p.x, p.y), r * kDegToRad);
    }
}

// Computed from the transform and fresh shapes, not from the fixtures, so a move not yet synced is
// included. With no shapes the box is a single point at the object's position.
Bounds Collider::bounds() const {
    const Transform& t = transform();
    Vec2 pos = t.position().xy();
    b2Rot rot(t.rotation() * kDegToRad);
    std::vector<Shape> shapes;
    BuildShapes(WorldScale(t), shapes);
    if (shapes.empty()) return {pos, pos};
    // Starts inside out so the first point sets both corners. A circle of radius 0.5 centred on
    // (2, 3) gives (1.5, 2.5) to (2.5, 3.5).
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    auto grow = [&](b2Vec2 local, float r) {
        b2Vec2 w = b2Mul(rot, local);
        b.min = {std::min(b.min.x, pos.x + w.x - r), std::min(b.min.y, pos.y + w.y - r)};
        b.max = {std::max(b.max.x, pos.x + w.x + r), std::max(b.max.y, pos.y + w.y + r)};
    };
    for (auto& shape : shapes) {
        if (auto* c = std::get_if<b2CircleShape>(&shape))
            grow(c->m_p, c->m_radius);
        else if (auto* p = std::get_if<b2PolygonShape>(&shape))
            for (int i = 0; i < p->m_count; ++i) grow(p->m_vertices[i], 0);
    }
    return b;
}

}  // namespace engine
