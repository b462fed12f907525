/*
 * Checks that the engine calls the frame hooks a component overrides, in creation order, and knows
 * at compile time which ones those are. ComponentHooks gives the flags for a type, and the static
 * asserts pin them down for direct, inherited and private overrides. The tests then tick an engine
 * and compare the calls the components wrote to a shared list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
// Shared by the tests in this file, so each clears it before use.
std::vector<std::string> gCalls;

struct Direct : Component {
    void Update() override { gCalls.push_back(gameObject().name() + ".update"); }
    void LateUpdate() override { gCalls.push_back(gameObject().name() + ".late"); }
};
// Inherits its hooks from the class between it and Component.
struct Inherited : Direct {};
// The override is private here, so detection must not depend on being able to call it through this
// type.
class Hidden : public Component {
    void Update() override { gCalls.push_back(gameObject().name() + ".update"); }
};
struct Idle : Component {
    void Start() override { gCalls.push_back(gameObject().name() + ".start"); }
};

static_assert(ComponentHooks<Direct>::update && ComponentHooks<Direct>::lateUpdate);
static_assert(ComponentHooks<Inherited>::update && ComponentHooks<Inherited>::lateUpdate);
static_assert(ComponentHooks<Hidden>::update && !ComponentHooks<Hidden>::lateUpdate);
static_assert(!ComponentHooks<Idle>::update && !ComponentHooks<Idle>::visibility);
}  // namespace

TEST(FrameHooks, EveryOverrideRunsInCreationOrderWhateverWayItCameIn) {
    gCalls.clear();
    Engine engine;
    engine.CreateObject("a")->AddComponent<Direct>();
    engine.CreateObject("idle")->AddComponent<Idle>();
    engine.CreateObject("b")->AddComponent<Inherited>();
    engine.CreateObject("c")->AddComponent<Hidden>();
    engine.Tick(1 / 60.f);
    // Starts come before updates, and updates before late updates, across the whole engine. "c"
    // has no late entry because Hidden doesn't override LateUpdate.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"idle.start", "a.update", "b.update", "c.update", "a.late", "b.late"}));
}

TEST(FrameHooks, OrderHoldsWhenTheComponentListIsCompacted) {
    gCalls.clear();
    Engine engine;
    std::vector<GameObject*> idle;
    engine.CreateObject("first")->AddComponent<Direct>();
    for (int i = 0; i < 100; ++i) {
        idle.push_back(engine.CreateObject("idle" + std::to_string(i)));
        idle.back()->AddComponent<Idle>();
    }
    engine.CreateObject("last")->AddComponent<Hidden>();
    engine.Tick(1 / 60.f);
    // More than half the list dies: the frame packs it, skip marks and all.
    for (GameObject* o : idle) engine.Destroy(o);
    // Destroy just queues; this frame removes the 100 idle objects out of 102, after which the
    // pointers in idle must not be used.
    engine.Tick(1 / 60.f);
    // Added after the packing, so it must land behind the two survivors. Two frames are recorded
    // to show the order also holds from one to the next.
    engine.CreateObject("new")->AddComponent<Direct>();
    gCalls.clear();
    engine.Tick(1 / 60.f);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"first.update", "last.update", "new.update", "first.late", "new.late",
                                        "first.update", "last.update", "new.update", "first.late", "new.late"}));
}
