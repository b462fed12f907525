#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {
struct World : ::testing::Test {
    Engine engine;
    RenderSystem* render = engine.AddSystem<RenderSystem>();
    Camera* camera = engine.CreateObject("camera")->AddComponent<Camera>();

    NullRenderer& null() { return static_cast<NullRenderer&>(render->renderer()); }
    SpriteRenderer* Sprite(const std::string& image, Vec3 at, Vec2 size = {1, 1}) {
        auto* o = engine.CreateObject(image);
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = {image, size};
        return s;
    }
    std::vector<std::string> Drawn() {
        std::vector<std::string> out;
        for (auto& r : null().records()) out.push_back(r.image);
        return out;
    }
};

struct VisibilityProbe : Component {
    std::vector<std::string>* log = nullptr;
    void OnBecameVisible() override { log->push_back(gameObject().name() + " visible"); }
    void OnBecameInvisible() override { log->push_back(gameObject().name() + " invisible"); }
};
// Listens through a base class, and only to one of the two hooks.
struct InheritedProbe : VisibilityProbe {};
class HiddenProbe : public Component {
  public:
    std::vector<std::string>* log = nullptr;

  private:
    void OnBecameInvisible() override { log->push_back(gameObject().name() + " invisible"); }
};
}  // namespace

TEST_F(World, CameraMapsWorldToScreenBothWays) {
    // 540 x 960 with half height 10: 48 pixels a unit, 11.25 units across.
    camera->transform().SetPosition({2, 3, -10});
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(960), 48);
    Vec2 s = camera->WorldToScreen({2, 3, 0});
    EXPECT_FLOAT_EQ(s.x, 270);
    EXPECT_FLOAT_EQ(s.y, 480);
    s = camera->WorldToScreen({3, 4, 0});  // right and up in the world: right and up on screen
    EXPECT_FLOAT_EQ(s.x, 318);
    EXPECT_FLOAT_EQ(s.y, 432);
    Vec3 w = camera->ScreenToWorld({0, 960});
    EXPECT_NEAR(w.x, 2 - 5.625f, 1e-4);
    EXPECT_NEAR(w.y, 3 - 10, 1e-4);
    Rect view = camera->ViewRect();
    EXPECT_NEAR(view.w, 11.25f, 1e-4);
    EXPECT_NEAR(view.h, 20, 1e-4);
}

TEST_F(World, DrawOrderIsLayerThenOrderThenDepthThenCreation) {
    auto* platform = Sprite("platform", {0, 0, 0});
    platform->sortingLayer = "Platform";
    auto* high = Sprite("order2", {0, 0, 0});
    high->sortingOrder = 2;
    Sprite("far", {0, 0, 5});
    Sprite("near", {0, 0, -5});
    Sprite("first", {0, 0, 0});
    Sprite("second", {0, 0, 0});
    auto* back = Sprite("background", {0, 0, -100});
    back->sortingLayer = "Background";
    back->sortingOrder = 50;
    engine.Tick(1 / 60.f);
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"background", "far", "first", "second", "near", "order2", "platform"}));
    EXPECT_LT(SortingLayers::Order("Default"), SortingLayers::Order("Platform"));
    // A layer first named later is drawn after the known ones.
    EXPECT_GT(SortingLayers::Order("EffectsTest"), SortingLayers::Order("Foreground"));
}

TEST_F(World, SpritesMapToScreenWithPivotRotationAndFlip) {
    auto* s = Sprite("box", {1, 0, 0}, {2, 1});
    s->sprite.pivot = {0, 0};
    s->color = {1, 0, 0, 0.5f};
    engine.Tick(1 / 60.f);
    auto r = null().Find("box").at(0);
    EXPECT_FLOAT_EQ(r.x, 270 + 48);
    EXPECT_FLOAT_EQ(r.y, 480 - 48);
    EXPECT_FLOAT_EQ(r.w, 96);
    EXPECT_FLOAT_EQ(r.h, 48);
    EXPECT_EQ(r.color, (Color{1, 0, 0, 0.5f}));

    // Turned a quarter anticlockwise about its pivot, the width points up the screen.
    s->transform().SetRotation(90);
    engine.Tick(1 / 60.f);
    r = null().Find("box").at(0);
    EXPECT_NEAR(r.corners[3].x, 318, 1e-3);  // bottom-left stays at the pivot
    EXPECT_NEAR(r.corners[3].y, 480, 1e-3);
    EXPECT_NEAR(r.corners[2].y, 480 - 96, 1e-3);  // bottom-right went up by the width

    // Flipped: the image's left edge is on the right.
    s->transform().SetRotation(0);
    s->sprite.pivot = {0.5f, 0.5f};
    s->flipX = true;
    engine.Tick(1 / 60.f);
    r = null().Find("box").at(0);
    EXPECT_GT(r.corners[0].x, r.corners[1].x);
}

TEST_F(World, OffscreenSpritesAreCulledAndDisabledOnesSkipped) {
    Sprite("inside", {5, 9, 0});
    Sprite("outside", {7, 0, 0});  // the view spans x -5.625..5.625
    Sprite("disabled", {0, 0, 0})->SetEnabled(false);
    auto* hidden = Sprite("hidden", {0, 0, 0});
    hidden->gameObject().SetActive(false);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"inside"}));
}

TEST_F(World, VisibilityCallbacksFollowTheCamera) {
    std::vector<std::string> log;
    auto* a = Sprite("a", {0, 0, 0});
    auto* b = Sprite("b", {20, 0, 0});
    for (auto* s : {a, b}) s->gameObject().AddComponent<VisibilityProbe>()->log = &log;
    engine.Tick(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a visible"}));
    log.clear();
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(log.empty()) << "only changes are sent";

    camera->transform().SetPosition({20, 0, -10});
    engine.Tick(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a invisible", "b visible"}));
    log.clear();

    // Partly inside still counts: b's right half at x 14.375.. is out, its left is in.
    camera->transform().SetPosition({25.9f, 0, -10});
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(log.empty());

    // Switching a renderer off hides it.
    b->SetEnabled(false);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"b invisible"}));
    log.clear();
    b->SetEnabled(true);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"b visible"}));
}

TEST_F(World, NoCameraDrawsNoWorld) {
    Sprite("s", {0, 0, 0});
    engine.Destroy(&camera->gameObject());
    engine.Tick(1 / 60.f);
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(null().records().empty());
}

TEST_F(World, OnlyObjectsWithAListenerAreWatchedHoweverTheyListen) {
    std::vector<std::string> log;
    Sprite("deaf", {0, 0, 0});
    Sprite("inherited", {1, 0, 0})->gameObject().AddComponent<InheritedProbe>()->log = &log;
    Sprite("hidden", {-1, 0, 0})->gameObject().AddComponent<HiddenProbe>()->log = &log;
    engine.Tick(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"inherited visible"}));
    log.clear();
    camera->transform().SetPosition({40, 0, -10});
    engine.Tick(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"inherited invisible", "hidden invisible"}));
}

TEST_F(World, ListenersJoiningAndLeavingAnObjectInView) {
    std::vector<std::string> log;
    auto* s = Sprite("s", {0, 0, 0});
    engine.Tick(1 / 60.f);
    // The sprite was in view all along; its first listener hears of it on the next frame.
    auto* probe = s->gameObject().AddComponent<VisibilityProbe>();
    probe->log = &log;
    engine.Tick(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"s visible"}));
    log.clear();
    // The last listener leaves: nothing more is sent, and a new one starts afresh.
    engine.Destroy(probe);
    engine.Tick(1 / 60.f);
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(log.empty());
    s->gameObject().AddComponent<VisibilityProbe>()->log = &log;
    engine.Tick(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"s visible"}));
    log.clear();
    // A sprite made in view, and one destroyed while in view, next to a listener that stays.
    engine.Destroy(&s->gameObject());
    auto* fresh = Sprite("fresh", {0.5f, 0, 0});
    fresh->gameObject().AddComponent<VisibilityProbe>()->log = &log;
    engine.Tick(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"fresh visible"}));
}
