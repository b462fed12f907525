#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#if defined(__linux__)
// Box2D times each phase of every step (and of every island) for its profile, two clock reads a
// timer, and the clock reads cost more than the small phases they time. Nothing here reads the
// profile: these stand in for the shared library's own timer, which it calls through the PLT, so
// its profile reads zero. Linked statically instead, the library's timer object is not pulled in.
b2Timer::b2Timer() { Reset(); }
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
#endif

namespace engine {
namespace {
Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

std::pair<unsigned long, unsigned long> PairKey(const Collider& a, const Collider& b) {
    return std::minmax(a.serial(), b.serial());
}
}  // namespace

// Collects the sensor contacts that begin during a step; Box2D calls it from inside the step, when
// nothing may be created or destroyed, so it only records.
class PhysicsWorld::ContactQueue : public b2ContactListener {
  public:
    struct Pair {
        Handle<Collider> a, b;
        unsigned generationA = 0, generationB = 0;
    };

    void BeginContact(b2Contact* contact) override {
        auto [a, b] = Colliders(contact);
        if (!a) return;
        auto key = PairKey(*a, *b);
        // A collider of several fixtures enters once, when its first fixture starts touching.
        if (touching[key]++ > 0) return;
        if (suppressed.erase(key)) return;
        if (!seen.insert(key).second) return;  // left and entered again within one step
        if (b->serial() < a->serial()) std::swap(a, b);
        pairs.push_back({Handle<Collider>(a), Handle<Collider>(b), a->generation_, b->generation_});
    }

    void EndContact(b2Contact* contact) override {
        auto [a, b] = Colliders(contact);
        if (!a) return;
        auto it = touching.find(PairKey(*a, *b));
        if (it != touching.end() && --it->second <= 0) touching.erase(it);
    }

    // The two colliders of a contact that involves a sensor; nullptrs otherwise.
    static std::pair<Collider*, Collider*> Colliders(b2Contact* contact) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) return {nullptr, nullptr};  // solid against solid
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        if (!a || !b || a == b) return {nullptr, nullptr};
        return {a, b};
    }

    std::vector<Pair> pairs;
    std::set<std::pair<unsigned long, unsigned long>> seen;
    std::set<std::pair<unsigned long, unsigned long>> suppressed;
    // Touching fixture pairs per collider pair.
    std::map<std::pair<unsigned long, unsigned long>, int> touching;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), contacts_(std::make_unique<ContactQueue>()) {
    world_->SetContactListener(contacts_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The engine destroys its objects first; anything left forgets the world it is leaving.
    for (Collider* c : colliders_) {
        c->transform().RemoveListener(c);
        c->queued_ = false;
        c->shared_ = false;
        c->world_ = nullptr;
        c->ownBody_ = nullptr;
        c->rigidBody_ = nullptr;
        c->fixtures_.clear();
        c->attached_ = false;
    }
    for (RigidBody* b : bodies_) {
        b->world_ = nullptr;
        b->body_ = nullptr;
    }
    world_->SetContactListener(nullptr);
}

b2Body& PhysicsWorld::SharedBody() {
    if (!shared_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        shared_ = world_->CreateBody(&def);
    }
    return *shared_;
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (auto* w = engine.GetSystem<PhysicsWorld>()) return *w;
    return *engine.AddSystem<PhysicsWorld>();
}

void PhysicsWorld::Physics(Engine&, float dt) { Step(dt); }

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0)) return;
    SyncColliders();
    for (RigidBody* b : bodies_) b->PushTransform(dt);

    // Equal sub-steps keep a long frame as stable as short ones, and the same dt always gives
    // the same steps.
    int n = static_cast<int>(std::ceil(dt / kMaxSubStep - 1e-3f));
    n = std::clamp(n, 1, kMaxSubSteps);
    float h = dt / static_cast<float>(n);
    for (int i = 0; i < n; ++i) world_->Step(h, 8, 3);
    ++steps_;
    contacts_->suppressed.clear();

    for (RigidBody* b : bodies_) b->PullTransform();
    DeliverContacts();
}

void PhysicsWorld::SyncColliders() {
    // A sync computes the world placement again, so a collider moved later is queued afresh.
    std::swap(syncing_, moved_);
    for (Collider* c : syncing_) c->queued_ = false;
    for (Collider* c : syncing_) c->Sync();
    syncing_.clear();
}

void PhysicsWorld::DeliverContacts() {
    auto pairs = std::move(contacts_->pairs);
    contacts_->pairs.clear();
    contacts_->seen.clear();
    // Checked again before each delivery: a handler may have removed either side.
    auto live = [](const Handle<Collider>& h, unsigned generation) -> Collider* {
        Collider* c = h.Get();
        return c && c->attached_ && c->generation_ == generation && c->IsActiveAndEnabled() ? c : nullptr;
    };
    for (auto& p : pairs) {
        Collider* a = live(p.a, p.generationA);
        Collider* b = live(p.b, p.generationB);
        if (!a || !b) continue;
        a->gameObject().SendTriggerEnter(*b);
        a = live(p.a, p.generationA);
        b = live(p.b, p.generationB);
        if (!a || !b) continue;
        b->gameObject().SendTriggerEnter(*a);
    }
}

void PhysicsWorld::KeepTouching(Collider& c) {
    b2Body* body = c.body();
    if (!body) return;
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        b2Contact* k = e->contact;
        if (!k->IsTouching()) continue;
        b2Fixture* fa = k->GetFixtureA();
        b2Fixture* fb = k->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) continue;
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        if (a == &c && b)
            contacts_->suppressed.insert(PairKey(c, *b));
        else if (b == &c && a)
            contacts_->suppressed.insert(PairKey(c, *a));
    }
}

void PhysicsWorld::Add(Collider& c) {
    c.worldIndex_ = colliders_.size();
    colliders_.push_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.worldIndex_ >= colliders_.size() || colliders_[c.worldIndex_] != &c) return;
    colliders_[c.worldIndex_] = colliders_.back();
    colliders_[c.worldIndex_]->worldIndex_ = c.worldIndex_;
    colliders_.pop_back();
}

void PhysicsWorld::Add(RigidBody& b) {
    b.worldIndex_ = bodies_.size();
    bodies_.push_back(&b);
}

void PhysicsWorld::Remove(RigidBody& b) {
    if (b.worldIndex_ >= bodies_.size() || bodies_[b.worldIndex_] != &b) return;
    bodies_[b.worldIndex_] = bodies_.back();
    bodies_[b.worldIndex_]->worldIndex_ = b.worldIndex_;
    bodies_.pop_back();
}

namespace {
// The query circle, placed once per query.
struct QueryCircle {
    b2CircleShape circle;
    b2Transform xf;
    unsigned mask = 0;

    QueryCircle(Vec2 centre, float radius, unsigned layerMask) : mask(layerMask) {
        circle.m_radius = radius;
        xf.Set(b2Vec2(centre.x, centre.y), 0);
    }
    bool Overlaps(b2Fixture* f) const {
        if (!(f->GetFilterData().categoryBits & mask)) return false;
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform())) return true;
        return false;
    }
};
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, unsigned layerMask) {
    SyncColliders();
    radius = std::max(radius, 0.0f);
    struct Query : b2QueryCallback {
        QueryCircle shape;
        std::vector<Collider*> found;
        explicit Query(const QueryCircle& s) : shape(s) {}
        bool ReportFixture(b2Fixture* f) override {
            if (shape.Overlaps(f)) found.push_back(ColliderOf(f));
            return true;
        }
    } q(QueryCircle(centre, radius, layerMask));
    b2AABB box;
    box.lowerBound.Set(centre.x - radius, centre.y - radius);
    box.upperBound.Set(centre.x + radius, centre.y + radius);
    world_->QueryAABB(&q, box);
    auto bySerial = [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); };
    std::sort(q.found.begin(), q.found.end(), bySerial);
    q.found.erase(std::unique(q.found.begin(), q.found.end()), q.found.end());
    return q.found;
}

void PhysicsWorld::KeepOverlapping(std::vector<Handle<Collider>>& colliders, Vec2 centre, float radius,
                                   unsigned layerMask) {
    SyncColliders();
    // Every fixture in the tree touching the circle has a box touching the query's box, so testing
    // a collider's fixtures directly finds what the tree search would.
    const QueryCircle shape(centre, std::max(radius, 0.0f), layerMask);
    std::erase_if(colliders, [&](const Handle<Collider>& h) {
        const Collider* c = h.Get();
        if (!c || !c->attached_ || c->world_ != this) return true;
        return std::none_of(c->fixtures_.begin(), c->fixtures_.end(), [&](b2Fixture* f) { return shape.Overlaps(f); });
    });
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    Vec2 dir = direction.Normalized();
    if (!(distance > 0) || dir == Vec2{}) return std::nullopt;
    SyncColliders();
    struct Cast : b2RayCastCallback {
        unsigned mask = 0;
        std::optional<RaycastHit> hit;
        float fraction = 2;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float frac) override {
            if (!(f->GetFilterData().categoryBits & mask)) return -1;  // not this layer: go on
            // Box2D reports hits in no particular order; clipping to each one keeps the nearest.
            if (frac < fraction) {
                fraction = frac;
                hit = RaycastHit{ColliderOf(f), {point.x, point.y}, {normal.x, normal.y}, 0};
            }
            return frac;
        }
    } cast;
    cast.mask = layerMask;
    Vec2 end = origin + dir * distance;
    world_->RayCast(&cast, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (cast.hit) cast.hit->distance = cast.fraction * distance;
    return cast.hit;
}

}  // namespace engine
