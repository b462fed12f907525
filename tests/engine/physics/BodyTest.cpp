#include <algorithm>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace physics_test;

namespace {
// Drives an actor toward +x either through its transform (as the game walks the player) or
// through its velocity, and records where each frame's physics left it.
struct Driver : Component {
    bool byTransform = true;
    float speed = 3;
    std::vector<float> xs;
    RigidBody* body = nullptr;
    void Start() override {
        body = GetComponent<RigidBody>();
        if (!byTransform) body->SetVelocity({speed, 0});
    }
    void Update() override {
        xs.push_back(transform().position().x);
        if (byTransform) transform().SetPosition(transform().position() + Vec3(speed * engine().time().deltaTime, 0));
    }
};

struct WallCase {
    const char* name;
    bool byTransform;
    float speed;
    float dt;
    bool triggerWall;
};

// The actor starts at x = 0; the wall's near face is at x = 5 and it is 0.5 thick.
std::vector<float> RunIntoWall(const WallCase& c, int frames) {
    Engine e;
    GameObject* wall = e.CreateObject("wall");
    wall->transform().SetPosition({5.25f, 0, 0});
    auto* box = wall->AddComponent<BoxCollider>();
    box->SetSize({0.5f, 10});
    box->SetTrigger(c.triggerWall);
    GameObject* actor = e.CreateObject("actor");
    actor->AddComponent<RigidBody>();
    actor->AddComponent<CircleCollider>();  // radius 0.5
    auto* d = actor->AddComponent<Driver>();
    d->byTransform = c.byTransform;
    d->speed = c.speed;
    for (int i = 0; i < frames; ++i) e.Tick(c.dt);
    d->xs.push_back(actor->transform().position().x);
    return d->xs;
}
}  // namespace

TEST_F(PhysicsTest, ADynamicBodyStopsAtASolidWallButPassesATrigger) {
    const WallCase cases[] = {
        {"walked by transform", true, 3, kDt, false},
        {"pushed by velocity", false, 3, kDt, false},
        {"walked fast in long frames", true, 12, 0.1f, false},
        {"pushed fast in long frames", false, 12, 0.1f, false},
        {"trigger wall", true, 3, kDt, true},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto xs = RunIntoWall(c, static_cast<int>(4.0f / c.dt));       // long enough to cover 12 units
        float furthest = *std::max_element(xs.begin(), xs.end() - 1);  // as physics left it
        if (c.triggerWall) {
            EXPECT_GT(xs.back(), 6.0f);
        } else {
            EXPECT_LE(furthest, 4.5f + 0.02f);
            EXPECT_GE(xs[xs.size() - 2], 4.4f);  // it did reach the wall
        }
    }
}

TEST_F(PhysicsTest, TheSameRunGivesTheSamePositions) {
    WallCase c{"fast", true, 12, 0.1f, false};
    EXPECT_EQ(RunIntoWall(c, 40), RunIntoWall(c, 40));
    WallCase v{"velocity", false, 3, kDt, false};
    EXPECT_EQ(RunIntoWall(v, 200), RunIntoWall(v, 200));
}

TEST_F(PhysicsTest, AJumpBeyondTheTeleportDistanceIgnoresWalls) {
    AddBox(Make("wall", {2, 0}), {0.5f, 10}, false);
    GameObject* actor = MakeActor({0, 0});
    Run(1);
    actor->transform().SetPosition({4, 1, 0.5f});
    Run(1);
    EXPECT_EQ(actor->transform().position(), Vec3(4, 1, 0.5f));
}

TEST_F(PhysicsTest, VelocityMovesTheTransformAndRotationStaysFixed) {
    GameObject* actor = Make("actor", {1, 1});
    actor->transform().SetRotation(30);
    auto* body = actor->AddComponent<RigidBody>();
    body->SetVelocity({2, -1});
    auto* box = AddBox(actor, {1, 1}, false);  // added after the body: joins it
    EXPECT_EQ(box->attachedRigidBody(), body);
    AddBox(Make("post", {2, 1.5f}), {0.1f, 0.1f}, false);  // brushes a corner on the way
    Run(60);
    EXPECT_NEAR(actor->transform().position().y, 0, 0.05f);
    EXPECT_NEAR(actor->transform().rotation(), 30, 1e-3f);
    body->SetVelocity({0, 0});
    Vec3 still = actor->transform().position();
    Run(10);
    EXPECT_EQ(actor->transform().position(), still);
    EXPECT_EQ(body->velocity(), Vec2(0, 0));
}

TEST_F(PhysicsTest, CollidersMoveOntoABodyAddedLaterAndBackWhenItGoes) {
    GameObject* actor = Make("actor", {0, 0});
    auto* circle = AddCircle(actor, 0.5f, true);
    EXPECT_EQ(circle->attachedRigidBody(), nullptr);
    auto* body = actor->AddComponent<RigidBody>();
    EXPECT_EQ(circle->attachedRigidBody(), body);
    body->SetVelocity({6, 0});
    Run(60);
    EXPECT_NEAR(actor->transform().position().x, 6, 0.05f);
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({6, 0}, 0.1f)), std::vector<std::string>{"actor"});

    engine.Destroy(body);
    Run(1);
    EXPECT_EQ(circle->attachedRigidBody(), nullptr);
    EXPECT_EQ(engine.GetSystem<PhysicsWorld>()->bodyCount(), 0u);
    actor->transform().SetPosition({-3, 0, 0});
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({-3, 0}, 0.1f)), std::vector<std::string>{"actor"});
}

TEST_F(PhysicsTest, LongFramesAreSubSteppedSoAFastBodyKeepsItsSpeed) {
    // Box2D slows a body that would move more than 2 units in one step; 0.1 s frames are cut
    // into 1/60 s steps, so 25 units a second stays 25.
    GameObject* actor = MakeActor({0, 0});
    actor->GetComponent<RigidBody>()->SetVelocity({25, 0});
    Run(10, 0.1f);
    EXPECT_NEAR(actor->transform().position().x, 25, 0.01f);
    EXPECT_NEAR(actor->GetComponent<RigidBody>()->velocity().x, 25, 1e-3f);
}
