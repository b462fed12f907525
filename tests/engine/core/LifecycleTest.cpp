/*
 * Checks the order of component hooks and what creating, disabling, destroying and loading do to
 * objects. A recorder component writes each hook call to a shared list, and the tests compare that
 * list after explicit ticks. Creation and enabling come first, then Start and the update phases,
 * while destruction and scene loads wait for a tick. Further tests cover transforms under a
 * parent, the random ranges, object lookup and templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
std::vector<std::string> gCalls;

struct Recorder : Component {
    // Read when a hook runs, so one called inside AddComponent would record an empty name. The
    // tests that check creation calls therefore add the recorder within a template or to an
    // inactive object.
    std::string id;
    void OnCreate() override { gCalls.push_back(id + ".create"); }
    void OnEnable() override { gCalls.push_back(id + ".enable"); }
    void Start() override { gCalls.push_back(id + ".start"); }
    void Update() override { gCalls.push_back(id + ".update"); }
    void LateUpdate() override { gCalls.push_back(id + ".late"); }
    void OnDisable() override { gCalls.push_back(id + ".disable"); }
    void OnDestroy() override { gCalls.push_back(id + ".destroy"); }
};

Recorder* AddRecorder(GameObject* o, const std::string& id) {
    auto* r = o->AddComponent<Recorder>();
    r->id = id;
    return r;
}

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override { gCalls.clear(); }
    Engine engine;
};
}  // namespace

TEST_F(Lifecycle, TemplateFieldsAreSetBeforeCreationHooksAndStartPrecedesFirstUpdate) {
    engine.templates().Register("Test/Thing", [](GameObject& root) {
        auto* r = root.AddComponent<Recorder>();
        r->id = "a";  // set after AddComponent, read by OnCreate
        auto* child = root.engine().CreateObject("child", &root.transform());
        AddRecorder(child, "b");
    });
    // Creation hooks are held back until the template function has returned, then run before
    // Instantiate does. Each component gets create and enable together before the next one's turn.
    engine.Instantiate("Test/Thing", {1, 2, 0});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
    gCalls.clear();
    engine.Tick(1 / 60.f);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(Lifecycle, InactiveObjectsDeferCreationAndSkipUpdates) {
    auto* o = engine.CreateObject("o");
    o->SetActive(false);
    AddRecorder(o, "a");
    engine.Tick(0.1f);
    EXPECT_TRUE(gCalls.empty());
    o->SetActive(true);
    engine.Tick(0.1f);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.update", "a.late"}));
    gCalls.clear();
    o->SetActive(false);
    // Disabling takes effect inside SetActive, with no tick needed.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.disable"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildren) {
    auto* parent = engine.CreateObject("p");
    auto* child = engine.CreateObject("c", &parent->transform());
    AddRecorder(child, "c");
    engine.Tick(0.1f);
    gCalls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays set, so what it lost is just its parent's activity.
    EXPECT_TRUE(child->activeSelf());
    engine.Tick(0.1f);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.disable"}));
}

TEST_F(Lifecycle, DestroyIsQueuedToTheEndOfTheFrameAndEmptiesHandles) {
    auto* o = engine.CreateObject("o");
    auto* child = engine.CreateObject("c", &o->transform());
    Handle<GameObject> ho(o), hc(child);
    Handle<Recorder> hr(AddRecorder(child, "c"));
    engine.Tick(0.1f);
    engine.Destroy(o);
    EXPECT_TRUE(ho);  // still there until the frame ends
    gCalls.clear();
    engine.Tick(0.1f);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    // The queued object still gets its update and late update in this frame; it is disabled and
    // destroyed afterwards. Destroying the parent takes the child with it, and handles to objects
    // and components alike become empty.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.update", "c.late", "c.disable", "c.destroy"}));
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(Lifecycle, DestroyAfterADelayUsesScaledTime) {
    auto* o = engine.CreateObject("o");
    Handle<GameObject> h(o);
    engine.Destroy(o, 1.0f);
    engine.SetTimeScale(0.5f);
    for (int i = 0; i < 100; ++i) engine.Tick(0.01f);  // 0.5 s of game time
    EXPECT_TRUE(h);
    // At half speed each tick is worth 0.005 s, so 201 ticks make 1.005 s, just past the delay of
    // 1. The one extra tick leaves room for rounding.
    for (int i = 0; i < 101; ++i) engine.Tick(0.01f);
    EXPECT_FALSE(h);
}

TEST_F(Lifecycle, SceneLoadIsQueuedAndOnlyKeptObjectsSurvive) {
    // The scene function captures these by reference, so they must live until scene A has been
    // built.
    Handle<GameObject> kept, dropped;
    engine.RegisterScene("A", [&](Engine& e) {
        kept = e.CreateObject("kept");
        AddRecorder(kept.Get(), "k");
        e.KeepAcrossLoads(kept.Get());
        dropped = e.CreateObject("dropped");
        AddRecorder(dropped.Get(), "d");
    });
    engine.RegisterScene("B", [](Engine& e) { AddRecorder(e.CreateObject("fresh"), "f"); });
    engine.LoadSceneNow("A");
    engine.Tick(0.1f);
    // Unlike LoadSceneNow this waits for the next tick, so code running in the old scene still
    // finds it intact.
    engine.LoadScene("B");
    EXPECT_EQ(engine.activeScene().name(), "A");
    engine.Tick(0.1f);
    EXPECT_EQ(engine.activeScene().name(), "B");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_NE(engine.activeScene().Find("fresh"), nullptr);
    // FindFirst sees the new scene's objects, not the torn-down ones.
    auto* found = engine.FindFirst<Recorder>();
    ASSERT_NE(found, nullptr);
    // The kept recorder "k" is alive too and older, yet the lookup is expected to give the one
    // that belongs to the new scene.
    EXPECT_EQ(found->id, "f");
}

TEST_F(Lifecycle, UnknownTemplateReturnsNullAndLogs) {
    EXPECT_EQ(engine.Instantiate("Map/Map99", {0, 0, 0}), nullptr);
    EXPECT_TRUE(Log::Contains("Map/Map99"));
}

TEST(TransformTest, ReparentingKeepsTheWorldPosition) {
    Engine engine;
    auto* a = engine.CreateObject("a");
    a->transform().SetPosition({10, 0, 0});
    a->transform().SetRotation(90);
    a->transform().SetLocalScale({2, 2, 1});
    auto* b = engine.CreateObject("b");
    b->transform().SetPosition({10, 4, 0});
    // The parent has a rotation of 90 and a scale of 2, so keeping the world pose means the
    // child's local values must change to undo both.
    b->transform().SetParent(&a->transform());
    Vec3 p = b->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    // Local position in the rotated, scaled parent: (4 / 2) along the parent's x axis turned by 90.
    EXPECT_NEAR(b->transform().localPosition().x, 2, 1e-4);
    EXPECT_NEAR(b->transform().localPosition().y, 0, 1e-4);
    EXPECT_NEAR(b->transform().rotation(), 0, 1e-4);
    EXPECT_NEAR(b->transform().lossyScale().x, 1, 1e-4);
    b->transform().SetParent(nullptr);
    EXPECT_NEAR(b->transform().position().y, 4, 1e-4);
}

TEST(TransformTest, ChildFollowsParentAndZAddsUp) {
    Engine engine;
    auto* a = engine.CreateObject("a");
    auto* b = engine.CreateObject("b", &a->transform());
    b->transform().SetLocalPosition({1, 0, -1});
    a->transform().SetPosition({5, 5, -10});
    // The z values add like x and y: -10 + -1 = -11.
    EXPECT_EQ(b->transform().position(), (Vec3{6, 5, -11}));
    a->transform().SetLocalScale({-1, 1, 1});  // flipped
    // The parent's flip turns the child's local x of 1 into -1, so 5 - 1 = 4.
    EXPECT_NEAR(b->transform().position().x, 4, 1e-5);
}

TEST(RandomTest, RangesAndRepeatability) {
    Random a(7), b(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, so 0 to 2 gives 0 or 1.
        int v = a.Range(0, 2);
        EXPECT_EQ(v, b.Range(0, 2));
        EXPECT_TRUE(v == 0 || v == 1);
        sawMin |= v == 0;
        float f = a.Range(-1.5f, 1.5f);
        // The result is dropped, but the draw keeps b in step with a; without it the integer
        // comparison of the next round would fail.
        b.Range(-1.5f, 1.5f);
        EXPECT_GE(f, -1.5f);
        EXPECT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range returns its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST_F(Lifecycle, FindAllFollowsObjectsComingGoingAndChangingTheirActiveState) {
    auto* a = engine.CreateObject("a");
    AddRecorder(a, "a");
    EXPECT_EQ(engine.FindAll<Recorder>().size(), 1u);
    auto* b = engine.CreateObject("b");
    AddRecorder(b, "b");
    EXPECT_EQ(engine.FindAll<Recorder>().size(), 2u);
    b->SetActive(false);
    EXPECT_EQ(engine.FindAll<Recorder>().size(), 1u);
    // Passing true also counts inactive objects.
    EXPECT_EQ(engine.FindAll<Recorder>(true).size(), 2u);
    b->SetActive(true);
    // Only b is left from here on: a is still queued, but lookups skip it at once.
    engine.Destroy(a);
    EXPECT_EQ(engine.FindAll<Recorder>().size(), 1u);  // queued objects are no longer found
    engine.Tick(0.1f);
    ASSERT_EQ(engine.FindAll<Recorder>().size(), 1u);
    EXPECT_EQ(engine.FindAll<Recorder>()[0]->id, "b");
}

TEST_F(Lifecycle, TemplateFamiliesBuildAnyPathUnderTheirPrefixAndExactPathsWin) {
    std::string built;
    engine.templates().RegisterFamily("Map/Map",
                                      [&](const std::string& rest, GameObject&) { built = "family " + rest; });
    engine.templates().Register("Map/Map7", [&](GameObject&) { built = "exact"; });
    ASSERT_NE(engine.Instantiate("Map/Map12", {0, 0, 0}), nullptr);
    // The family function receives what follows its prefix, so "Map/Map12" gives "12".
    EXPECT_EQ(built, "family 12");
    engine.Instantiate("Map/Map7", {0, 0, 0});
    // Both registrations match this path; the exact one wins although it was added later.
    EXPECT_EQ(built, "exact");
    EXPECT_FALSE(engine.templates().Has("Map/Map"));  // the prefix alone names nothing
    EXPECT_EQ(engine.Instantiate("Other/Thing", {0, 0, 0}), nullptr);
}
