#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Joystick.h"

using namespace engine;

namespace {
struct Stick : ::testing::Test {
    Engine engine;
    InputSystem* input = InputSystem::Install(engine);
    Joystick* stick = nullptr;
    std::vector<Vec2> moves;
    int releases = 0;

    void SetUp() override {
        auto* canvas = engine.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        auto* area = engine.CreateObject("stick", &canvas->transform());
        auto* rt = area->AddComponent<RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 0.8f};  // the top fifth is not play area
        rt->sizeDelta = {};
        stick = area->AddComponent<Joystick>();
        stick->radius = 100;
        stick->baseImage = "base";
        stick->knobImage = "knob";
        stick->onMove = [this](Vec2 v) { moves.push_back(v); };
        stick->onRelease = [this] { ++releases; };
    }
    void Frame() { engine.Tick(1 / 60.f); }
    static void Near(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4);
        EXPECT_NEAR(a.y, b.y, 1e-4);
    }
};
}  // namespace

TEST_F(Stick, KeysGiveUnitVectorsAndOneRelease) {
    const float d = std::sqrt(0.5f);
    struct Case {
        std::vector<Key> keys;
        Vec2 expected;
    } cases[] = {
        {{Key::Right}, {1, 0}},
        {{Key::A}, {-1, 0}},
        {{Key::W}, {0, 1}},
        {{Key::Down}, {0, -1}},
        {{Key::Up, Key::D}, {d, d}},
        {{Key::Left, Key::S}, {-d, -d}},
        {{Key::Left, Key::Right, Key::Up}, {0, 1}},  // opposites cancel
    };
    for (auto& c : cases) {
        moves.clear();
        releases = 0;
        for (auto k : c.keys) input->InjectKey(k, true);
        Frame();
        Frame();
        ASSERT_EQ(moves.size(), 2u) << "every frame while held";
        Near(moves.back(), c.expected);
        for (auto k : c.keys) input->InjectKey(k, false);
        Frame();
        Frame();
        EXPECT_EQ(releases, 1);
        EXPECT_EQ(moves.size(), 2u);
    }
    // Left and right together is no direction at all: nothing moves.
    moves.clear();
    input->InjectKey(Key::Left, true);
    input->InjectKey(Key::Right, true);
    Frame();
    EXPECT_TRUE(moves.empty());
}

TEST_F(Stick, PointerDragsReportTheOffsetOverTheRadiusClampedToOne) {
    // Canvas scale is 0.5 on 540 x 960: 100 canvas units are 50 pixels.
    input->InjectPointer(PointerPhase::Down, 200, 600);
    Frame();
    EXPECT_TRUE(stick->isHeld());
    Near(moves.back(), {0, 0});
    input->InjectPointer(PointerPhase::Move, 225, 600);  // 50 units right
    Frame();
    Near(moves.back(), {0.5f, 0});
    input->InjectPointer(PointerPhase::Move, 200, 700);  // 200 units down: clamped
    Frame();
    Near(moves.back(), {0, -1});
    input->InjectPointer(PointerPhase::Move, 260, 520);
    Frame();
    EXPECT_NEAR(moves.back().Length(), 1, 1e-4);
    EXPECT_GT(moves.back().x, 0);
    EXPECT_GT(moves.back().y, 0);

    // The stick is drawn at the press point with the knob pushed along the vector.
    auto* render = engine.AddSystem<RenderSystem>();
    Frame();
    auto& null = static_cast<NullRenderer&>(render->renderer());
    auto base = null.Find("base").at(0);
    EXPECT_FLOAT_EQ(base.x + base.w / 2, 200);
    EXPECT_FLOAT_EQ(base.y + base.h / 2, 600);
    ASSERT_EQ(null.Find("knob").size(), 1u);

    size_t count = moves.size();
    input->InjectPointer(PointerPhase::Up, 260, 520);
    Frame();
    Frame();
    EXPECT_EQ(moves.size(), count);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_TRUE(null.Find("base").empty()) << "the stick hides once let go";
}

TEST_F(Stick, PressesOutsideThePlayAreaAndSecondFingersAreIgnored) {
    input->InjectPointer(PointerPhase::Down, 270, 50);  // top fifth of the screen
    Frame();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_TRUE(moves.empty());
    input->InjectPointer(PointerPhase::Up, 270, 50);

    input->InjectPointer(PointerPhase::Down, 200, 600, 1);
    input->InjectPointer(PointerPhase::Down, 400, 600, 2);
    input->InjectPointer(PointerPhase::Move, 400, 700, 2);
    Frame();
    Near(moves.back(), {0, 0});
    input->InjectPointer(PointerPhase::Up, 400, 700, 2);
    Frame();
    EXPECT_TRUE(stick->isHeld()) << "the second finger's release does not let go";
    input->InjectPointer(PointerPhase::Up, 200, 600, 1);
    Frame();
    EXPECT_EQ(releases, 1);
}

TEST_F(Stick, GamepadLeftStickHasADeadZoneAndHidingTheStickReleasesIt) {
    input->InjectAxis(PadAxis::LeftX, 0.15f);
    Frame();
    EXPECT_TRUE(moves.empty()) << "inside the dead zone";
    input->InjectAxis(PadAxis::LeftX, 0.6f);
    input->InjectAxis(PadAxis::LeftY, -1.0f);  // the pad's y is down: this is up
    Frame();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_GT(moves.back().y, 0);
    EXPECT_NEAR(moves.back().Length(), 1, 1e-3);
    Near(Joystick::ApplyDeadZone({0.6f, 0}, 0.2f), {0.5f, 0});

    stick->gameObject().SetActive(false);
    EXPECT_EQ(releases, 1);
    Frame();
    EXPECT_EQ(moves.size(), 1u);
    stick->gameObject().SetActive(true);
    input->InjectAxis(PadAxis::LeftX, 0);
    input->InjectAxis(PadAxis::LeftY, 0);
    Frame();
    EXPECT_EQ(releases, 1);
}

// A layer that takes presses over the whole play area (an advert, a prompt) also takes the keys and
// the pad; something smaller over part of the area does not.
TEST_F(Stick, AnOverlayOverThePlayAreaTakesTheKeysAndThePad) {
    auto* overlay = engine.CreateObject("overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 10;
    auto* shade = engine.CreateObject("shade", &overlay->transform());
    auto* rt = shade->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {};
    shade->AddComponent<Image>();
    overlay->SetActive(false);

    input->InjectKey(Key::Right, true);
    Frame();
    ASSERT_EQ(moves.size(), 1u);
    overlay->SetActive(true);
    Frame();
    Frame();
    EXPECT_EQ(moves.size(), 1u) << "the held key moves nothing under the overlay";
    EXPECT_EQ(releases, 1);
    input->InjectAxis(PadAxis::LeftX, 1);
    Frame();
    EXPECT_EQ(moves.size(), 1u);

    // A small box over a corner of the play area leaves the stick alone.
    rt->anchorMax = {0.3f, 0.3f};
    Frame();
    EXPECT_EQ(moves.size(), 2u);
    rt->anchorMax = {1, 1};
    input->InjectKey(Key::Right, false);
    input->InjectAxis(PadAxis::LeftX, 0);
    Frame();
    overlay->SetActive(false);
    Frame();
    EXPECT_EQ(moves.size(), 2u);
}

// The cover test works each parent's space out once per frame; a panel whose parent moves must still
// be seen where it is drawn that frame.
TEST_F(Stick, AnOverlayMovedByItsParentCoversTheStickOnlyWhileOverIt) {
    auto* overlay = engine.CreateObject("overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 10;
    auto* panel = engine.CreateObject("panel", &overlay->transform());
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->Stretch();
    panelRect->anchoredPosition = {5000, 0};  // parked off screen
    auto* badge = engine.CreateObject("badge", &panel->transform());
    badge->AddComponent<RectTransform>()->sizeDelta = {20, 20};
    badge->AddComponent<Image>();
    auto* shade = engine.CreateObject("shade", &panel->transform());
    shade->AddComponent<RectTransform>()->Stretch();
    shade->AddComponent<Image>();

    input->InjectKey(Key::Right, true);
    struct Step {
        const char* what;
        Vec2 at;
        float scale;
        bool covered;
    };
    const Step steps[] = {{"parked off screen", {5000, 0}, 1, false},    {"slid over the stick", {0, 0}, 1, true},
                          {"half over it", {0, 900}, 1, false},          {"back over it", {0, 0}, 1, true},
                          {"shrunk by its parent", {0, 0}, 0.5f, false}, {"grown back", {0, 0}, 1, true}};
    int lastReleases = releases;
    for (const Step& s : steps) {
        panelRect->anchoredPosition = s.at;
        panel->transform().SetLocalScale({s.scale, s.scale, 1});
        size_t before = moves.size();
        Frame();
        Frame();
        if (s.covered) {
            EXPECT_EQ(releases, lastReleases + 1) << s.what;
            EXPECT_EQ(moves.size(), before) << s.what;
        } else {
            EXPECT_GT(moves.size(), before) << s.what;
        }
        lastReleases = releases;
    }
    overlay->SetActive(false);
    size_t before = moves.size();
    Frame();
    EXPECT_GT(moves.size(), before) << "the overlay gone, the held key moves the stick again";
}

// A small picture can still cover the play area once the objects above it scale it up: the cover
// test's quick size check must count every scale between it and its canvas.
TEST_F(Stick, ASmallPictureScaledUpByItsParentsCoversTheStick) {
    auto* overlay = engine.CreateObject("overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 10;
    auto* outer = engine.CreateObject("outer", &overlay->transform());
    outer->AddComponent<RectTransform>()->sizeDelta = {10, 10};
    auto* inner = engine.CreateObject("inner", &outer->transform());  // a plain object between them
    auto* badge = engine.CreateObject("badge", &inner->transform());
    badge->AddComponent<RectTransform>()->sizeDelta = {20, 20};
    badge->AddComponent<Image>();

    input->InjectKey(Key::Right, true);
    struct Step {
        const char* what;
        float outerScale, innerScale;
        bool covered;
    };
    const Step steps[] = {{"at its own size", 1, 1, false},
                          {"grown by the plain object", 1, 300, true},
                          {"grown by both", 20, 15, true},
                          {"shrunk back", 1, 1, false}};
    for (const Step& s : steps) {
        outer->transform().SetLocalScale({s.outerScale, s.outerScale, 1});
        inner->transform().SetLocalScale({s.innerScale, s.innerScale, 1});
        size_t before = moves.size();
        Frame();
        Frame();
        if (s.covered)
            EXPECT_EQ(moves.size(), before) << s.what;
        else
            EXPECT_GT(moves.size(), before) << s.what;
    }
}

// An overlay on a canvas laid out at another scale is tested in its own canvas units: the stick's
// corners in the stick canvas's units lie outside this overlay's rectangle.
TEST_F(Stick, AnOverlayOnACanvasOfAnotherScaleCoversTheStick) {
    auto* overlay = engine.CreateObject("overlay");
    auto* canvas = overlay->AddComponent<Canvas>();
    canvas->sortingOrder = 10;
    canvas->referenceSize = {540, 960};
    auto* shade = engine.CreateObject("shade", &overlay->transform());
    shade->AddComponent<RectTransform>()->Stretch();
    shade->AddComponent<Image>();

    input->InjectKey(Key::Right, true);
    Frame();
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(releases, 0) << "never moved, so nothing to release";
    overlay->SetActive(false);
    Frame();
    EXPECT_EQ(moves.size(), 1u);
}
