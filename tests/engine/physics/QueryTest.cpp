/*
 * Exercises the physics queries: circle overlaps, the filtering of an existing list, raycasts and
 * collider bounds. Tests place tagged objects on named layers and compare the tags that come back,
 * which checks both the choice of colliders and their order. Many queries run straight after a
 * change with no frame between, so they also show that a query does not depend on a step having
 * run. Destruction is the exception and needs the frame to end.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace physics_test;

namespace {
using Tags = std::vector<std::string>;
}  // namespace

TEST_F(PhysicsTest, NoWorldMeansNoHits) {
    EXPECT_TRUE(Physics::OverlapCircleAll({0, 0}, 100).empty());
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 100));
    // Checked last, so it also shows that the two queries above did not create a world themselves.
    EXPECT_EQ(engine.GetSystem<PhysicsWorld>(), nullptr);
}

TEST_F(PhysicsTest, OverlapCircleAllKeepsCreationOrderAndFiltersByLayerAndShape) {
    const unsigned fruit = Layers::Mask("Fruit");
    // Created far from the centre first and near last, so Box2D's tree order differs from ours.
    AddCircle(Make("f0", {2.5f, 0}, "Fruit"), 0.6f, true);
    AddBox(Make("f1", {-1, -1}, "Fruit"), {0.5f, 0.5f}, true);
    AddBox(Make("wall", {0, 1}, "Wall"), {1, 1}, false);
    AddCircle(Make("f2", {0, 0}, "Fruit"), 0.2f, true);
    AddCircle(Make("far", {5, 5}, "Fruit"), 0.5f, true);
    // The box's corner is 2.12 from the centre: its box overlaps the query's box, its shape not.
    AddBox(Make("corner", {2, 2}, "Fruit"), {1, 1}, true);
    // Only the tip reaches into the circle: it lies at y = -2.4 + 0.6 = -1.8, while the base at y
    // = -2.7 is outside radius 2.
    auto* poly = Make("f3", {0, -2.4f}, "Fruit")->AddComponent<PolygonCollider>();
    poly->SetPoints({{-0.5f, -0.3f}, {0.5f, -0.3f}, {0, 0.6f}});

    // The order is that of creation, not distance: f2 sits on the centre and still comes third.
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({0, 0}, 2.0f, fruit)), (Tags{"f0", "f1", "f2", "f3"}));
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({0, 0}, 2.0f, Layers::Mask("Wall"))), Tags{"wall"});
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({0, 0}, 2.0f, fruit | Layers::Mask("Wall"))),
              (Tags{"f0", "f1", "wall", "f2", "f3"}));
    EXPECT_TRUE(Physics::OverlapCircleAll({0, 0}, 2.0f, Layers::Mask("Water")).empty());

    // A collider switched off and on keeps its place in the order.
    Collider* f1 = engine.activeScene().Find("f1")->GetComponent<Collider>();
    f1->SetEnabled(false);
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({0, 0}, 2.0f, fruit)), (Tags{"f0", "f2", "f3"}));
    f1->SetEnabled(true);
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({0, 0}, 2.0f, fruit)), (Tags{"f0", "f1", "f2", "f3"}));

    // Moving an object onto another layer moves its collider with it.
    engine.activeScene().Find("f2")->SetLayer("Wall");
    // No frame runs after the layer change, so the query itself must already see it.
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({0, 0}, 2.0f, fruit)), (Tags{"f0", "f1", "f3"}));
}

TEST_F(PhysicsTest, DeactivatedAndDestroyedObjectsLeaveTheWorld) {
    const unsigned fruit = Layers::Mask("Fruit");
    GameObject* a = Make("a", {0, 0}, "Fruit");
    AddBox(a, {1, 1}, true);
    GameObject* parent = Make("parent", {0, 0});
    GameObject* b = engine.CreateObject("b", &parent->transform());
    b->SetTag("b");
    b->SetLayer("Fruit");
    AddCircle(b, 0.5f, true);
    AddBox(b, {2, 2}, false);
    // Fetched only after colliders were added: with none, GetSystem returns null, as
    // NoWorldMeansNoHits shows.
    PhysicsWorld& world = *engine.GetSystem<PhysicsWorld>();
    EXPECT_EQ(world.colliderCount(), 3u);

    // Only the parent is switched, yet both colliders of its child b must go and come back.
    parent->SetActive(false);
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({0, 0}, 1, fruit)), Tags{"a"});
    parent->SetActive(true);
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({0, 0}, 1, fruit)), (Tags{"a", "b", "b"}));

    engine.Destroy(parent);
    // This destroys just the collider component; the object a lives on without it.
    engine.Destroy(a->GetComponent<Collider>());
    EXPECT_EQ(Physics::OverlapCircleAll({0, 0}, 1, fruit).size(), 3u);  // until the frame ends
    Run(1);
    EXPECT_TRUE(Physics::OverlapCircleAll({0, 0}, 1, fruit).empty());
    EXPECT_EQ(world.colliderCount(), 0u);
    // Only the still colliders' shared body stays, bare.
    EXPECT_EQ(world.world().GetBodyCount(), 1);
    EXPECT_EQ(world.SharedBody().GetFixtureList(), nullptr);
    Run(2);  // steps over the place where the fixtures were
}

// Compares KeepOverlapping with OverlapCircleAll over a mix of still, moved, moving, disabled and
// destroyed colliders. The expected list is everything in "all" that the search also finds, in the
// order of "all", so the two functions must agree on shape, layer and state.
TEST_F(PhysicsTest, KeepOverlappingKeepsWhatTheSearchFinds) {
    const unsigned fruit = Layers::Mask("Fruit");
    // Handles rather than pointers, because one of these colliders is destroyed before the
    // comparison and its entry must then read as null.
    std::vector<Handle<Collider>> all;
    auto keep = [&](Collider* c) { all.emplace_back(c); };
    keep(AddCircle(Make("still", {0.5f, 0}, "Fruit"), 0.4f, true));
    keep(AddBox(Make("corner", {2, 2}, "Fruit"), {1, 1}, true));
    keep(AddBox(Make("wall", {-1, 1}, "Wall"), {1, 1}, false));
    auto* poly = Make("poly", {0, -1.5f}, "Fruit")->AddComponent<PolygonCollider>();
    poly->SetPoints({{-0.5f, -0.3f}, {0.5f, -0.3f}, {0, 0.6f}});
    keep(poly);
    GameObject* moved = Make("moved", {3, 0}, "Fruit");
    keep(AddCircle(moved, 0.3f, true));
    GameObject* actor = MakeActor({-2, -1});
    keep(actor->GetComponent<Collider>());
    // The steps themselves carry this body along, unlike "moved", which is placed through its
    // transform.
    actor->GetComponent<RigidBody>()->SetVelocity({6, 0});
    Collider* off = AddCircle(Make("off", {0, 0}, "Fruit"), 1, true);
    keep(off);
    GameObject* gone = Make("gone", {0, 0}, "Fruit");
    keep(AddCircle(gone, 1, true));
    Run(10);
    // Moved after the first step: a static body of its own, placed anew.
    moved->transform().SetPosition({1.2f, 0.4f});
    off->SetEnabled(false);
    engine.Destroy(gone);
    Run(1);

    // No case states its own answer; both functions only have to agree, even for a negative
    // radius. Radius 0 asks about a single point, here the centre of "still".
    const struct {
        Vec2 centre;
        float radius;
        unsigned mask;
    } cases[] = {
        {{0, 0}, 2.0f, PhysicsWorld::kAllLayers},
        {{0, 0}, 2.0f, fruit},
        {{1, 1}, 0.6f, PhysicsWorld::kAllLayers},
        {{-1, -1}, 0.9f, PhysicsWorld::kAllLayers},
        {{0.5f, 0}, 0, fruit},
        {{0, 0}, -1, PhysicsWorld::kAllLayers},
        {{1.2f, 0.4f}, 0.05f, fruit},
        {{8, 8}, 1, PhysicsWorld::kAllLayers},
    };
    for (const auto& k : cases) {
        std::vector<Collider*> found = Physics::OverlapCircleAll(k.centre, k.radius, k.mask);
        std::vector<Collider*> expected;
        for (auto& h : all)
            if (Collider* c = h.Get(); c && std::find(found.begin(), found.end(), c) != found.end())
                expected.push_back(c);
        // KeepOverlapping shrinks the list it is given, so each case works on a fresh copy.
        std::vector<Handle<Collider>> kept = all;
        Physics::KeepOverlapping(kept, k.centre, k.radius, k.mask);
        std::vector<Collider*> got;
        for (auto& h : kept) got.push_back(h.Get());
        EXPECT_EQ(TagsOf(got), TagsOf(expected)) << k.centre.x << "," << k.centre.y << " r " << k.radius;
    }
    // The sweep above must have met each kind at least once.
    std::vector<Handle<Collider>> kept = all;
    // Two functions that both found nothing would agree as well, so one result is spelled out.
    // "corner" is missing because it is 2.12 away, "off" because it is disabled and "gone" because
    // it was destroyed.
    Physics::KeepOverlapping(kept, {0, 0}, 2.0f);
    std::vector<Collider*> got;
    for (auto& h : kept) got.push_back(h.Get());
    EXPECT_EQ(TagsOf(got), (Tags{"still", "wall", "poly", "moved", "Player"}));
}

// The list starts with two empty handles, so returning early without touching it would fail.
TEST_F(PhysicsTest, KeepOverlappingWithoutAWorldEmptiesTheList) {
    std::vector<Handle<Collider>> list(2);
    Physics::KeepOverlapping(list, {0, 0}, 5);
    EXPECT_TRUE(list.empty());
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheMask) {
    AddBox(Make("far", {6, 0}, "Wall"), {1, 1}, false);
    AddBox(Make("near", {3, 0}, "Wall"), {1, 1}, false);
    AddCircle(Make("fruit", {1, 0}, "Fruit"), 0.25f, true);

    // The direction has length 2, yet the distance must come out in world units: the near box
    // begins at 3 - 0.5 = 2.5. It was created after the far one, so the first created is not
    // simply taken.
    auto hit = Physics::Raycast({0, 0}, {2, 0}, 10, Layers::Mask("Wall"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().tag(), "near");
    EXPECT_NEAR(hit->point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit->distance, 2.5f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

    // Without a mask the ray also stops at triggers, and the fruit is one.
    hit = Physics::Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().tag(), "fruit");
    // The ray ends at x = 2, short of the wall at 2.5.
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 2, Layers::Mask("Wall")));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 1}, 10));
}

TEST_F(PhysicsTest, BoundsFollowOffsetScaleAndRotation) {
    GameObject* o = Make("o", {10, 5});
    auto* box = AddBox(o, {2, 1}, false);
    box->SetOffset({1, 0});
    Bounds b = box->bounds();
    // The offset puts the centre at x = 11, and half the width of 2 lies on either side.
    EXPECT_NEAR(b.min.x, 10, 1e-4f);
    EXPECT_NEAR(b.max.x, 12, 1e-4f);
    EXPECT_NEAR(b.size().y, 1, 1e-4f);

    o->transform().SetLocalScale({2, 3, 1});
    o->transform().SetRotation(90);
    b = box->bounds();
    // Scaled to 4 x 3 around the scaled offset (2, 0), then turned a quarter: 3 wide, 4 high.
    EXPECT_NEAR(b.center().x, 10, 1e-4f);
    // The quarter turn carries the offset (2, 0) to (0, 2), hence 5 + 2.
    EXPECT_NEAR(b.center().y, 7, 1e-4f);
    EXPECT_NEAR(b.size().x, 3, 1e-4f);
    EXPECT_NEAR(b.size().y, 4, 1e-4f);

    // A circle takes the larger scale; a disabled collider still knows its size.
    auto* circle = AddCircle(Make("c", {0, 0}), 0.5f, true);
    circle->transform().SetLocalScale({1, -3, 1});
    circle->SetEnabled(false);
    // The scales compare by size without their sign: 0.5 * |-3| = 1.5.
    EXPECT_NEAR(circle->bounds().extents().x, 1.5f, 1e-4f);
    EXPECT_FALSE(circle->HasFixtures());
}
