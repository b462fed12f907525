/*
 * Leaves box colliders that have no rigid body standing for three frames, then changes a transform
 * or a layer and runs one more frame. Circle queries before and after the change show where the
 * physics side takes each box to be. The table of moves runs each case in an engine of its own,
 * while the scale and layer tests use the fixture's engine.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace physics_test;

// A static collider sits under a parent; whatever moves it, a query finds it where it now is and
// nowhere else, however long it stood still before.
TEST_F(PhysicsTest, StaticCollidersFollowTheirParentsAndThemselves) {
    struct Case {
        std::string change;
        std::function<void(Transform& parent, Transform& child)> apply;
        Vec2 now;  // where the collider's centre ends up
    };
    const std::vector<Case> cases = {
        {"parent moves",
         [](Transform& p, Transform&) {
             p.SetPosition({10, 0, 0});
         },
         {11, 0}},
        {"parent turns", [](Transform& p, Transform&) { p.SetRotation(90); }, {0, 1}},
        {"child moves",
         [](Transform&, Transform& c) {
             c.SetLocalPosition({-3, 0, 0});
         },
         {-3, 0}},
        {"the world placement is read between two moves of a frame",
         [](Transform& p, Transform& c) {
             // The box's centre passes through (4 + 1, 0) = (5, 0). Reading its matrix there must
             // not pin it, since the second move ends at (10 + 1, 0).
             p.SetPosition({4, 0, 0});
             (void)c.WorldMatrix();
             p.SetPosition({10, 0, 0});
         },
         {11, 0}},
        {"parent moves, then the child leaves it where it is",
         [](Transform& p, Transform& c) {
             p.SetPosition({10, 0, 0});
             // Detaching has to keep the world position: the local offset (1, 0) taken alone would
             // put the box back where the last check expects nothing.
             c.SetParent(nullptr);
         },
         {11, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        Engine fresh;
        GameObject* parent = fresh.CreateObject("parent");
        GameObject* child = fresh.CreateObject("box", &parent->transform());
        child->SetTag("box");
        child->transform().SetLocalPosition({1, 0, 0});
        auto* box = child->AddComponent<BoxCollider>();
        box->SetSize({0.5f, 0.5f});
        box->SetTrigger(true);
        for (int i = 0; i < 3; ++i) fresh.Tick(kDt);
        // Without a hit here, the empty result at (1, 0) further down would prove nothing. A
        // failed ASSERT leaves the whole test, so the remaining cases do not run.
        ASSERT_EQ(TagsOf(Physics::OverlapCircleAll({1, 0}, 0.1f)), std::vector<std::string>{"box"});
        k.apply(parent->transform(), child->transform());
        fresh.Tick(kDt);
        EXPECT_EQ(TagsOf(Physics::OverlapCircleAll(k.now, 0.1f)), std::vector<std::string>{"box"});
        EXPECT_TRUE(Physics::OverlapCircleAll({1, 0}, 0.1f).empty());
    }
}

TEST_F(PhysicsTest, AStaticColliderGrowsWithItsParent) {
    GameObject* parent = engine.CreateObject("parent");
    GameObject* child = engine.CreateObject("box", &parent->transform());
    child->SetTag("box");
    auto* box = child->AddComponent<BoxCollider>();
    box->SetSize({1, 1});
    box->SetTrigger(true);
    Run(3);
    // At scale 1 the box ends at x = 0.5 and the circle begins at 0.7; at scale 2 the box reaches
    // x = 1 and covers the circle's centre.
    EXPECT_TRUE(Physics::OverlapCircleAll({0.8f, 0}, 0.1f).empty());
    parent->transform().SetLocalScale({2, 2, 1});
    Run(1);
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({0.8f, 0}, 0.1f)), std::vector<std::string>{"box"});
}

TEST_F(PhysicsTest, AStillColliderTakesItsObjectsNewLayer) {
    GameObject* o = engine.CreateObject("box");
    o->SetTag("box");
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize({1, 1});
    box->SetTrigger(true);
    Run(3);
    const unsigned fruit = Layers::Mask("Fruit");
    EXPECT_TRUE(Physics::OverlapCircleAll({0, 0}, 0.1f, fruit).empty());
    o->SetLayer("Fruit");
    Run(1);
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({0, 0}, 0.1f, fruit)), std::vector<std::string>{"box"});
}
