#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;

namespace {

// A figure of the small test rig on its own object, in an engine whose skeletons come from a
// temporary assets folder.
struct TestRig : ::testing::Test {
    anim_test::TempAssets assets;
    Engine engine;

    void SetUp() override {
        assets.Write("Test/Rig", anim_test::kTestRig);
        engine.AddSystem<SkeletonSystem>(assets.Dir());
    }
    SkeletonAnimation* Figure(const std::string& name = "figure", Vec3 at = {}, const std::string& path = "Test/Rig") {
        auto* o = engine.CreateObject(name);
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(s->Initialize(path));
        return s;
    }
};

// Notes the track time of a figure as the frame's update and late update see it.
struct Probe : Component {
    SkeletonAnimation* figure = nullptr;
    float inUpdate = -1, inLateUpdate = -1;
    void Update() override { inUpdate = figure->GetCurrent()->TrackTime(); }
    void LateUpdate() override { inLateUpdate = figure->GetCurrent()->TrackTime(); }
};

}  // namespace

TEST_F(TestRig, AdvancesInTheAnimationStepWithScaledTime) {
    SkeletonAnimation* s = Figure();
    auto* probe = engine.CreateObject("probe")->AddComponent<Probe>();
    probe->figure = s;
    s->SetAnimation(0, "Swing", true);

    engine.SetTimeScale(0.5f);
    engine.Tick(0.2f);
    EXPECT_FLOAT_EQ(probe->inUpdate, 0);
    EXPECT_FLOAT_EQ(probe->inLateUpdate, 0.1f);

    s->timeScale = 2;
    engine.Tick(0.2f);
    EXPECT_FLOAT_EQ(probe->inUpdate, 0.1f);
    EXPECT_FLOAT_EQ(probe->inLateUpdate, 0.3f);

    // The pose follows: at 0.3 s the arm's rotation key (0 -> 90, stepped at 0.5) is still 0.
    const Bone* arm = s->GetSkeleton()->FindBone("arm");
    EXPECT_NEAR(arm->x, 1 + 2 * 0.3f, 1e-4);
    EXPECT_NEAR(arm->y, -4 * 0.3f, 1e-4);
}

TEST_F(TestRig, InactiveOrDisabledFiguresHoldStill) {
    SkeletonAnimation* idle = Figure("inactive");
    SkeletonAnimation* off = Figure("disabled");
    SkeletonAnimation* on = Figure("running");
    for (auto* s : {idle, off, on}) s->SetAnimation(0, "Swing", true);
    idle->gameObject().SetActive(false);
    off->SetEnabled(false);
    engine.Tick(0.25f);
    EXPECT_FLOAT_EQ(idle->GetCurrent()->TrackTime(), 0);
    EXPECT_FLOAT_EQ(off->GetCurrent()->TrackTime(), 0);
    EXPECT_FLOAT_EQ(on->GetCurrent()->TrackTime(), 0.25f);

    idle->gameObject().SetActive(true);
    engine.Tick(0.25f);
    EXPECT_FLOAT_EQ(idle->GetCurrent()->TrackTime(), 0.25f);
}

TEST_F(TestRig, FiguresAdvanceInCreationOrderAndReportEveryLoopEnd) {
    SkeletonAnimation* first = Figure("first");
    SkeletonAnimation* second = Figure("second");
    std::vector<std::string> log;
    for (auto* s : {second, first}) {
        s->SetAnimation(0, "Short", true);  // 0.7 s, event "half" at 0.35
        s->AddCompleteListener([&log, s](TrackEntry& e) { log.push_back(s->gameObject().name() + " " + e.Name()); });
    }
    int entryCompletions = 0;
    first->GetCurrent()->onComplete = [&](TrackEntry&) { ++entryCompletions; };

    for (int i = 0; i < 132; ++i) engine.Tick(1 / 60.0f);  // 2.2 s: loop ends at 0.7, 1.4 and 2.1
    EXPECT_EQ(entryCompletions, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"first Short", "second Short", "first Short", "second Short",
                                             "first Short", "second Short"}));
    EXPECT_EQ(first->CurrentAnimationName(), "Short");
    EXPECT_EQ(first->CurrentAnimationName(1), "");
}

TEST_F(TestRig, DestroyingTheFigureFromItsOwnCallbackIsSafe) {
    SkeletonAnimation* queued = Figure("queued");
    SkeletonAnimation* immediate = Figure("immediate");
    SkeletonAnimation* later = Figure("later");
    int laterEvents = 0, afterImmediate = 0;
    queued->SetAnimation(0, "Short", false);
    queued->AddCompleteListener([&](TrackEntry&) { engine.Destroy(&queued->gameObject()); });
    immediate->SetAnimation(0, "Beat", false);  // events at 0, 0.5 and 1, then completion at 1
    immediate->AddEventListener([&](TrackEntry&, const EventKey& e) {
        // Also takes a neighbour with it, before that neighbour's turn this frame.
        if (e.name == "mid") {
            engine.DestroyImmediate(&later->gameObject());
            engine.DestroyImmediate(&immediate->gameObject());
        }
    });
    immediate->AddEventListener([&](TrackEntry&, const EventKey&) { ++afterImmediate; });
    later->SetAnimation(0, "Beat", true);
    later->AddEventListener([&](TrackEntry&, const EventKey&) { ++laterEvents; });

    for (int i = 0; i < 60; ++i) engine.Tick(1 / 60.0f);
    EXPECT_EQ(engine.activeScene().objects().size(), 0u);
    // "zero" reached both listeners; "mid" only the one that destroyed the figure.
    EXPECT_EQ(afterImmediate, 1);
    EXPECT_EQ(laterEvents, 1);
}

TEST_F(TestRig, DrawItemsSitOnTheObjectAndMirrorWithTheFlip) {
    // A 2 x 1 flag hangs on a pole bone at x = 1 by the point a quarter down its left edge.
    assets.Write("Test/Flag", R"({
      "bones": [{"name": "root"}, {"name": "pole", "parent": "root", "x": 1}],
      "slots": [{"name": "flag", "bone": "pole", "attachment": "flag"},
                {"name": "hidden", "bone": "pole", "attachment": null}],
      "skins": {"default": {
        "flag": {"flag": {"image": "art/test/flag.svg", "width": 2, "height": 1, "pivot": [0, 0.25]}},
        "hidden": {"hidden": {"image": "art/test/hidden.svg"}}}}
    })");
    SkeletonAnimation* s = Figure("figure", {10, 5, 0}, "Test/Flag");
    std::vector<DrawItem> items;
    s->CollectDrawItems(items);
    ASSERT_EQ(items.size(), 1u);  // the hidden slot shows nothing
    EXPECT_EQ(items[0].image, "art/test/flag.svg");
    auto near = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4; };
    Vec2 corners[4];
    ItemCorners(items[0], Affine2{}, corners);  // image TL, TR, BR, BL, world y up
    EXPECT_TRUE(near(corners[0], {11, 5.25f}));
    EXPECT_TRUE(near(corners[2], {13, 4.25f}));
    Rect bounds;
    ASSERT_TRUE(s->WorldBounds(bounds));
    EXPECT_EQ(ItemBounds(items[0]), bounds);

    s->SetFlipX(true);
    items.clear();
    s->CollectDrawItems(items);
    ItemCorners(items[0], Affine2{}, corners);
    EXPECT_TRUE(near(corners[0], {9, 5.25f}));  // the image's left edge now faces left, at the bone
    EXPECT_TRUE(near(corners[2], {7, 4.25f}));
    ASSERT_TRUE(s->WorldBounds(bounds));
    EXPECT_NEAR(bounds.x, 7, 1e-4);
    EXPECT_NEAR(bounds.w, 2, 1e-4);

    // The object's own turn and scale apply on top.
    s->SetFlipX(false);
    s->transform().SetRotation(90);
    s->transform().SetLocalScale({2, 2, 1});
    items.clear();
    s->CollectDrawItems(items);
    ItemCorners(items[0], Affine2{}, corners);
    EXPECT_TRUE(near(corners[0], {10 - 0.5f, 5 + 2}));
    EXPECT_TRUE(near(corners[2], {10 + 1.5f, 5 + 6}));
}

TEST_F(TestRig, ColourAndSortingReachTheRenderer) {
    SkeletonAnimation* s = Figure();
    s->SetColor({1, 0, 0, 1});
    s->SetAlpha(0.5f);
    std::vector<DrawItem> items;
    s->CollectDrawItems(items);
    EXPECT_EQ(items[0].tint, (Color{1, 0, 0, 0.5f}));
    s->SetAlpha(0);
    Rect bounds;
    EXPECT_FALSE(s->WorldBounds(bounds));  // nothing left to draw

    s->SetAlpha(1);
    auto* camera = engine.CreateObject("camera")->AddComponent<Camera>();
    auto* sprite = engine.CreateObject("sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite.image = "sprite.svg";
    sprite->sortingOrder = 1;
    s->sortingOrder = 2;
    auto drawn = RenderSystem::CollectWorld(engine, *camera, 540, 960);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].item.image, "art/test/arm.svg");
    s->sortingLayer = "Background";
    drawn = RenderSystem::CollectWorld(engine, *camera, 540, 960);
    EXPECT_EQ(drawn[0].item.image, "art/test/arm.svg");
}

TEST_F(TestRig, TemplateFieldsLoadAndStartTheFigureOnCreation) {
    auto* o = engine.CreateObject("built");
    SkeletonAnimation* s = nullptr;
    {
        Engine::BuildScope scope(engine);
        s = o->AddComponent<SkeletonAnimation>();
        s->skeletonPath = "Test/Rig";
        s->initialSkin = "blue";
        s->initialAnimation = "Swing";
    }
    ASSERT_TRUE(s->IsValid());
    EXPECT_EQ(s->CurrentAnimationName(), "Swing");
    EXPECT_EQ(s->Parts().at(0).image, "art/test/arm_blue.svg");

    Log::SetEcho(false);
    EXPECT_FALSE(s->Initialize("Test/Missing"));
    Log::SetEcho(true);
    EXPECT_EQ(s->resourcePath(), "Test/Rig");  // a failed load leaves the figure as it was
    EXPECT_EQ(s->CurrentAnimationName(), "Swing");
}

namespace {

// Figures of the game's own skeleton files, read from the assets folder the engine finds.
struct Farmers : ::testing::Test {
    Engine engine;
    SkeletonAnimation* Farmer(const std::string& path, Vec3 at = {}) {
        auto* o = engine.CreateObject(path);
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(s->Initialize(path));
        return s;
    }
    static std::set<std::string> Images(const SkeletonAnimation& s) {
        std::set<std::string> out;
        for (auto& p : s.Parts()) out.insert(p.image);
        return out;
    }
};

}  // namespace

TEST_F(Farmers, JumpLandsWithAWaterEventAndASkinChangeKeepsListenersColourAndFlip) {
    SkeletonAnimation* s = Farmer("SkeletonFarmer/Human_0");
    std::vector<std::string> heard;
    s->AddEventListener([&](TrackEntry& e, const EventKey& ev) { heard.push_back(e.Name() + ":" + ev.name); });
    int completions = 0;
    s->AddCompleteListener([&](TrackEntry&) { ++completions; });
    s->SetColor({1, 1, 1, 0.25f});
    s->SetFlipX(true);
    auto before = Images(*s);

    s->SetAnimation(0, "Jump", false);
    for (int i = 0; i < 42; ++i) engine.Tick(1 / 60.0f);  // 0.70 s: just before the landing
    EXPECT_TRUE(heard.empty());
    for (int i = 0; i < 3; ++i) engine.Tick(1 / 60.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"Jump:Effect_Water"});

    ASSERT_TRUE(s->Initialize("SkeletonFarmer/Human_5"));
    EXPECT_EQ(s->CurrentAnimationName(), "");  // tracks start over
    EXPECT_NE(Images(*s), before);
    EXPECT_TRUE(s->flipX());
    EXPECT_EQ(s->color(), (Color{1, 1, 1, 0.25f}));
    for (auto& p : s->Parts()) EXPECT_LE(p.color.a, 0.25f) << p.image;
    std::vector<DrawItem> items;
    s->CollectDrawItems(items);
    for (auto& item : items) EXPECT_LT(item.matrix.Determinant(), 0) << item.image;

    s->SetAnimation(0, "Jump", false);
    for (int i = 0; i < 90; ++i) engine.Tick(1 / 60.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Jump:Effect_Water", "Jump:Effect_Water"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Farmers, OffscreenFrameShowsTheFarmerWhereItStands) {
    auto* camera = engine.CreateObject("camera")->AddComponent<Camera>();
    camera->orthographicSize = 2;  // 100 px a unit at 400 px high
    camera->backgroundColor = {0, 0, 0, 1};
    engine.screen().width = 400;
    engine.screen().height = 400;
    SkeletonAnimation* s = Farmer("SkeletonFarmer/Human_7", {1, -1, 0});
    s->SetAnimation(0, "Idle", true);
    engine.Tick(0.1f);

    auto* render = RenderSystem::Install(engine);
    auto off = OffscreenRenderer::Create(400, 400);
    ASSERT_TRUE(off);
    OffscreenRenderer* target = off.get();
    render->SetRenderer(std::move(off));
    render->DrawFrame(engine, false);

    // The farmer stands about 1.7 units tall on its feet at (1, -1): screen x 300, y 300 up to ~130.
    auto countDrawn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += (target->PixelAt(x, y) >> 8) != 0;
        return n;
    };
    int figure = countDrawn(250, 130, 350, 300);
    EXPECT_GT(figure, 100 * 170 / 5);
    EXPECT_EQ(countDrawn(0, 0, 150, 400), 0);    // the left of the screen stays background
    EXPECT_EQ(countDrawn(0, 310, 400, 400), 0);  // nothing below its feet
}

TEST_F(TestRig, CullingByReachLetsNoSwingOutAndPosesNoFigureOutOfView) {
    // 48 px a unit: the view spans x -5.6 .. 5.6 and y -10 .. 10.
    engine.CreateObject("camera")->AddComponent<Camera>();
    auto* render = RenderSystem::Install(engine);
    auto& recorder = static_cast<NullRenderer&>(render->renderer());
    auto drawsArm = [&] { return !recorder.Find("art/test/arm.svg").empty(); };
    SkeletonAnimation* s = Figure();
    s->SetAnimation(0, "Swing", true);
    // A first cycle in view lets the figure learn its reach.
    for (int i = 0; i < 60; ++i) engine.Tick(1 / 60.f);
    // From then on the rough box, had without posing, holds every pose, mirrored or not.
    for (int i = 0; i < 150; ++i) {
        if (i == 75) s->SetFlipX(true);
        s->Advance(1 / 60.f);
        ASSERT_FALSE(s->posed());
        Rect rough, exact;
        ASSERT_TRUE(s->RoughBounds(rough));
        EXPECT_FALSE(s->posed()) << "the rough box poses nothing";
        ASSERT_TRUE(s->WorldBounds(exact));
        EXPECT_TRUE(rough.x <= exact.x && rough.y <= exact.y && rough.xMax() >= exact.xMax() &&
                    rough.yMax() >= exact.yMax())
            << "frame " << i;
    }

    // Out of view its clock runs on, but nothing poses or draws it.
    s->transform().SetPosition({30, 0, 0});
    float before = s->GetCurrent()->TrackTime();
    for (int i = 0; i < 30; ++i) {
        engine.Tick(1 / 60.f);
        EXPECT_FALSE(s->posed());
        EXPECT_FALSE(drawsArm());
    }
    EXPECT_NEAR(s->GetCurrent()->TrackTime() - std::floor(s->GetCurrent()->TrackTime()),
                before + 0.5f - std::floor(before + 0.5f), 1e-3);
    // Its object just beyond the left edge, its arm reaching in to the right: looked at and drawn.
    s->SetFlipX(false);
    s->transform().SetPosition({-5.9f, 0, 0});
    bool drawn = false;
    for (int i = 0; i < 60; ++i) {
        engine.Tick(1 / 60.f);
        EXPECT_TRUE(s->posed());
        drawn |= drawsArm();
    }
    EXPECT_TRUE(drawn);
    // Back in view it is drawn where it stands.
    s->transform().SetPosition({0, 0, 0});
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(s->posed());
    EXPECT_TRUE(drawsArm());
}
