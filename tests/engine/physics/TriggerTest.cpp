#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace physics_test;

namespace {
using Tags = std::vector<std::string>;

// Walks the actor a little further every frame, the way the game moves the player.
struct Walker : Component {
    Vec2 step{};
    void Update() override { transform().SetPosition(transform().position() + Vec3(step)); }
};
}  // namespace

TEST_F(PhysicsTest, TriggerEnterReachesEveryComponentOfBothObjectsOnceAfterTheStep) {
    GameObject* player = MakeActor({0, 0});
    auto* walker = player->AddComponent<Walker>();
    walker->step = {0.05f, 0};
    auto* p1 = player->AddComponent<ContactLog>();
    auto* p2 = player->AddComponent<ContactLog>();
    // A concave area is several fixtures; the player crosses them one after the other.
    GameObject* sell = Make("Sell", {2, -1});
    auto* area = sell->AddComponent<PolygonCollider>();
    area->SetPoints({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
    area->SetTrigger(true);
    auto* s1 = sell->AddComponent<ContactLog>();
    auto* s2 = sell->AddComponent<ContactLog>();
    bool lockedDuringHandler = true;
    p1->onEnter = [&](Collider&) { lockedDuringHandler = engine.GetSystem<PhysicsWorld>()->world().IsLocked(); };

    Run(180);  // walks through the area and out the other side
    EXPECT_GT(player->transform().position().x, 7.0f);
    EXPECT_EQ(p1->tags, Tags{"Sell"});
    EXPECT_EQ(p2->tags, Tags{"Sell"});
    EXPECT_EQ(s1->tags, Tags{"Player"});
    EXPECT_EQ(s2->tags, Tags{"Player"});
    EXPECT_FALSE(lockedDuringHandler);
}

TEST_F(PhysicsTest, SolidAgainstSolidIsNoTriggerAndTwoTriggersOnOneBodyMeetOnlyOthers) {
    GameObject* player = MakeActor({0, 0});
    AddCircle(player, 1.0f, true);  // a second, trigger collider on the same body
    auto* log = player->AddComponent<ContactLog>();
    GameObject* crate = Make("Crate", {0.9f, 0});
    AddBox(crate, {0.5f, 0.5f}, false);
    Run(5);
    // The crate is solid and touches only the player's trigger circle.
    EXPECT_EQ(log->tags, Tags{"Crate"});
}

TEST_F(PhysicsTest, HandlersMayDestroyAndCreateCollidersAndDropPairsTheyInvalidate) {
    GameObject* player = MakeActor({0, 0});
    auto* log = player->AddComponent<ContactLog>();
    Run(1);
    std::vector<Handle<GameObject>> pickups;
    for (int i = 0; i < 3; ++i) {
        GameObject* p = Make("Pickup", {0.2f * static_cast<float>(i), 0});
        AddCircle(p, 0.3f, true);
        pickups.emplace_back(p);
    }
    // The first pick-up taken is destroyed at once; of the others, one is switched off and one
    // off and on again before its turn, which drops its pending contact but makes a new one.
    bool spawned = false;
    log->onEnter = [&](Collider& other) {
        if (!other.gameObject().CompareTag("Pickup") || spawned) return;
        spawned = true;
        int n = 0;
        for (auto& h : pickups)
            if (GameObject* p = h.Get(); p && p != &other.gameObject()) {
                Collider* c = p->GetComponent<Collider>();
                c->SetEnabled(false);
                if (n++ == 1) c->SetEnabled(true);
            }
        engine.DestroyImmediate(&other.gameObject());
        AddCircle(Make("Coin", {0, 0}), 0.3f, true);
    };
    Run(1);
    EXPECT_EQ(log->tags, Tags{"Pickup"});
    int alive = 0;
    for (auto& h : pickups) alive += h ? 1 : 0;
    EXPECT_EQ(alive, 2);
    Run(1);  // the coin made inside the handler and the pick-up switched on again
    std::sort(log->tags.begin() + 1, log->tags.end());
    EXPECT_EQ(log->tags, (Tags{"Pickup", "Coin", "Pickup"}));
    Run(3);
    EXPECT_EQ(log->tags.size(), 3u);
}

TEST_F(PhysicsTest, SwitchingAColliderOffAndOnAgainReportsAFreshEnter) {
    struct Case {
        const char* name;
        std::function<void(GameObject* player, GameObject* area, bool on)> toggle;
    };
    const Case cases[] = {
        {"area collider", [](GameObject*, GameObject* a, bool on) { a->GetComponent<Collider>()->SetEnabled(on); }},
        {"area object", [](GameObject*, GameObject* a, bool on) { a->SetActive(on); }},
        {"player collider", [](GameObject* p, GameObject*, bool on) { p->GetComponent<Collider>()->SetEnabled(on); }},
        {"player object", [](GameObject* p, GameObject*, bool on) { p->SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine local;
        GameObject* player = local.CreateObject("player");
        player->SetTag("Player");
        player->AddComponent<RigidBody>();
        player->AddComponent<CircleCollider>();
        GameObject* area = local.CreateObject("area");
        area->SetTag("Upgrade");
        area->AddComponent<BoxCollider>()->SetTrigger(true);
        auto* log = area->AddComponent<ContactLog>();
        for (int i = 0; i < 10; ++i) local.Tick(kDt);
        EXPECT_EQ(log->tags.size(), 1u);
        c.toggle(player, area, false);
        for (int i = 0; i < 10; ++i) local.Tick(kDt);
        EXPECT_EQ(log->tags.size(), 1u);
        c.toggle(player, area, true);
        for (int i = 0; i < 10; ++i) local.Tick(kDt);
        EXPECT_EQ(log->tags, (Tags{"Player", "Player"}));
    }
}

TEST_F(PhysicsTest, AStillBodyNoticesATriggerThatAppearsUnderIt) {
    // With sleeping allowed Box2D parks the still body and reports nothing: the case shows the
    // scene really is the one where sleeping goes wrong.
    for (bool sleepingAllowed : {false, true}) {
        SCOPED_TRACE(sleepingAllowed);
        Engine local;
        GameObject* player = local.CreateObject("player");
        player->AddComponent<RigidBody>()->SetSleepingAllowed(sleepingAllowed);
        player->AddComponent<CircleCollider>();
        auto* log = player->AddComponent<ContactLog>();
        for (int i = 0; i < 120; ++i) local.Tick(kDt);  // well past Box2D's time to sleep
        GameObject* drop = local.CreateObject("drop");
        drop->SetTag("Booster");
        drop->AddComponent<BoxCollider>()->SetTrigger(true);
        for (int i = 0; i < 5; ++i) local.Tick(kDt);
        EXPECT_EQ(log->tags.size(), sleepingAllowed ? 0u : 1u);
    }
}

TEST_F(PhysicsTest, AStaticTriggerMovedByItsParentIsFoundByContactsAndQueries) {
    GameObject* player = MakeActor({0, 0});
    auto* log = player->AddComponent<ContactLog>();
    GameObject* holder = Make("Holder", {10, 0});
    GameObject* area = engine.CreateObject("area", &holder->transform());
    area->SetTag("Quest");
    area->SetLayer("Fruit");
    AddBox(area, {1, 1}, true);
    Run(5);
    EXPECT_TRUE(log->tags.empty());

    holder->transform().SetPosition({0, 0, 0});
    // Queries see the new place at once, before any step.
    EXPECT_EQ(TagsOf(Physics::OverlapCircleAll({0, 0}, 0.1f, Layers::Mask("Fruit"))), Tags{"Quest"});
    EXPECT_TRUE(Physics::OverlapCircleAll({10, 0}, 0.1f, Layers::Mask("Fruit")).empty());
    Run(1);
    EXPECT_EQ(log->tags, Tags{"Quest"});
}

TEST_F(PhysicsTest, ScalingATouchingTriggerDoesNotReportAgainButScaleZeroTakesItOut) {
    GameObject* player = MakeActor({0, 0});
    auto* log = player->AddComponent<ContactLog>();
    GameObject* area = Make("Sell", {0, 0});
    AddBox(area, {2, 2}, true);
    Run(2);
    EXPECT_EQ(log->tags.size(), 1u);
    for (int i = 0; i < 30; ++i) {  // a pulse, as a tween plays it
        float s = 1.0f + 0.2f * std::sin(static_cast<float>(i) * 0.5f);
        area->transform().SetLocalScale({s, s, 1});
        Run(1);
    }
    EXPECT_EQ(log->tags.size(), 1u);

    area->transform().SetLocalScale({0, 0, 1});
    EXPECT_TRUE(Physics::OverlapCircleAll({0, 0}, 0.1f).size() == 1u);  // only the player
    Run(2);
    area->transform().SetLocalScale({1, 1, 1});
    Run(2);
    EXPECT_EQ(log->tags.size(), 2u);
}
