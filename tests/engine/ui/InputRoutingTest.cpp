/*
 * Sends presses through the input system to a canvas of buttons lying over a full-screen joystick,
 * and checks which of them takes each press. Buttons write their name to a shared log on a click
 * and the joystick writes "release", so the log shows both who acted and in what order. Injected
 * events take effect at the next engine tick, so each test injects, ticks and then looks. The
 * tests clear the log between steps. The last test enters through an SDL mouse event instead.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// A 540 x 960 screen (canvas scale 0.5) with a full-screen joystick under the buttons.
struct Ui : ::testing::Test {
    // Must stay the first member: the initialisers below use the engine, and members are
    // initialised in the order they are declared.
    Engine engine;
    InputSystem* input = InputSystem::Install(engine);
    GameObject* canvas = engine.CreateObject("canvas");
    Joystick* stick = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        canvas->AddComponent<Canvas>();
        // The joystick's area is the canvas's first child, so buttons made later lie above it and
        // get the first chance at a press.
        auto* area = engine.CreateObject("play area", &canvas->transform());
        area->AddComponent<RectTransform>()->Stretch();
        stick = area->AddComponent<Joystick>();
        stick->onMove = [this](Vec2 v) { moves.push_back(v); };
        stick->onRelease = [this] { log.push_back("release"); };
    }
    // A button of 200 x 200 canvas units centred at a canvas point.
    Button* MakeButton(const std::string& name, Vec2 centre, Transform* parent = nullptr) {
        auto* o = engine.CreateObject(name, parent ? parent : &canvas->transform());
        auto* rt = o->AddComponent<RectTransform>();
        // With both anchors in the bottom-left corner, the anchored position is simply the canvas
        // point. A centre of 300 and a size of 200 cover 200 to 400, the span the tap points below
        // rely on.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = centre;
        rt->sizeDelta = {200, 200};
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        b->onClick = [this, name] { log.push_back(name); };
        return b;
    }
    // Canvas point to screen pixels.
    static Vec2 Screen(Vec2 c) { return {c.x * 0.5f, 960 - c.y * 0.5f}; }
    void Tap(Vec2 c) {
        // Halves the point and turns y over, because screen y runs downwards: canvas {300, 300}
        // becomes pixel {150, 960 - 150} = {150, 810}.
        Vec2 s = Screen(c);
        input->InjectPointer(PointerPhase::Down, s.x, s.y);
        // The tick between down and up puts them in separate frames, so that the press is handled
        // before the release arrives.
        engine.Tick(1 / 60.f);
        input->InjectPointer(PointerPhase::Up, s.x, s.y);
        engine.Tick(1 / 60.f);
    }
    std::vector<Vec2> moves;
};
}  // namespace

TEST_F(Ui, APressOnAButtonClicksItOnReleaseInside) {
    Button* b = MakeButton("ok", {300, 300});
    Vec2 s = Screen({300, 300});
    input->InjectPointer(PointerPhase::Down, s.x, s.y);
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(b->GetComponent<Image>()->tint(), b->pressedColor);
    EXPECT_TRUE(log.empty()) << "no click before the release";
    // 20 pixels are 40 canvas units, so the pointer is at 340 and still inside the button, which
    // ends at 400. A small slide must not lose the click.
    input->InjectPointer(PointerPhase::Move, s.x + 20, s.y);
    input->InjectPointer(PointerPhase::Up, s.x + 20, s.y);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"ok"}));
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(b->GetComponent<Image>()->tint(), b->normalColor);
    EXPECT_TRUE(moves.empty()) << "the joystick never saw the press";
}

TEST_F(Ui, ReleasingOutsideTheButtonCancelsTheClick) {
    Button* b = MakeButton("ok", {300, 300});
    // Canvas x 600 is well past the button's right edge at 400.
    Vec2 s = Screen({300, 300}), out = Screen({600, 300});
    input->InjectPointer(PointerPhase::Down, s.x, s.y);
    input->InjectPointer(PointerPhase::Move, out.x, out.y);
    engine.Tick(1 / 60.f);
    EXPECT_FALSE(b->isPressed()) << "the pressed look leaves with the pointer";
    // The press began on the button, so neither the button nor the joystick below may report
    // anything when it ends outside.
    input->InjectPointer(PointerPhase::Up, out.x, out.y);
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(log.empty());
}

TEST_F(Ui, PressesThatNoButtonTakesGoToTheJoystick) {
    Button* off = MakeButton("off", {300, 300});
    // The object stays active and visible; only its readiness to be pressed goes, along with its
    // colour.
    off->SetInteractable(false);
    EXPECT_EQ(off->GetComponent<Image>()->tint(), off->disabledColor);
    Tap({300, 300});
    EXPECT_EQ(input->lastPressTarget(), InputSystem::PressTarget::Joystick);
    // "release" comes from the joystick, so it was given the whole press and not merely named as
    // the target.
    EXPECT_EQ(log, (std::vector<std::string>{"release"}));
    log.clear();
    Tap({800, 1500});  // empty area
    EXPECT_EQ(input->lastPressTarget(), InputSystem::PressTarget::Joystick);
    EXPECT_EQ(log, (std::vector<std::string>{"release"}));
    log.clear();

    // An inactive button and a disabled Button component take nothing either.
    Button* hidden = MakeButton("hidden", {600, 600});
    hidden->gameObject().SetActive(false);
    Button* disabled = MakeButton("disabled", {900, 900});
    // Here the object and its image stay active and only the Button component is off. The press
    // still reaches the joystick, unlike with the plain image further down, which blocks it.
    disabled->SetEnabled(false);
    Tap({600, 600});
    Tap({900, 900});
    EXPECT_EQ(log, (std::vector<std::string>{"release", "release"}));
}

TEST_F(Ui, TheTopmostPressableElementWins) {
    MakeButton("below", {300, 300});
    MakeButton("above", {350, 300});  // drawn later, overlapping
    // The buttons cover x 200 to 400 and 250 to 450. A tap at 320 hits both and the later sibling
    // wins, while 210 lies only in the lower one.
    Tap({320, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"above"}));
    log.clear();
    Tap({210, 300});  // only the lower one is there
    EXPECT_EQ(log, (std::vector<std::string>{"below"}));
    log.clear();

    // A non-interactable button on top lets the press through to the one below.
    auto* top = MakeButton("top", {300, 300});
    top->SetInteractable(false);
    // All three buttons cover this point. With the top one passed over, the next in drawing order
    // takes the press, not the joystick.
    Tap({300, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"above"}));
    log.clear();

    // A label child of a button presses the button.
    Button* parent = MakeButton("labelled", {800, 300});
    auto* label = engine.CreateObject("label", &parent->transform());
    // Stretched over the whole button, so the tap lands on the label first and has to find its way
    // up to the parent.
    label->AddComponent<RectTransform>()->Stretch();
    label->AddComponent<Text>()->text = "Go";
    Tap({800, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"labelled"}));
    log.clear();

    // A later canvas with a higher sorting order is above; a plain image there blocks the press.
    auto* overlay = engine.CreateObject("overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    auto* backdrop = engine.CreateObject("backdrop", &overlay->transform());
    backdrop->AddComponent<RectTransform>()->Stretch();
    backdrop->AddComponent<Image>();
    Tap({320, 300});
    EXPECT_EQ(input->lastPressTarget(), InputSystem::PressTarget::Blocked);
    // An empty log also rules out the joystick: a blocked press is swallowed, not passed down.
    EXPECT_TRUE(log.empty());
    // The backdrop still covers the screen and was created later, yet the lower sorting order
    // alone puts it beneath the buttons again.
    overlay->GetComponent<Canvas>()->sortingOrder = -1;
    Tap({320, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"above"}));
}

TEST_F(Ui, ARealMouseEventTakesTheSamePathAsAnInjectedOne) {
    MakeButton("ok", {300, 300});
    Vec2 s = Screen({300, 300});
    // Window coordinates are half the drawable's on this HiDPI window.
    input->SetPixelScale(2, 2);
    // Pixel {150, 810} is window point {75, 405}, which the scale of 2 brings back to {150, 810}.
    // Both halves are whole numbers, so the casts to int lose nothing.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(s.x / 2);
    e.button.y = static_cast<int>(s.y / 2);
    input->HandleEvent(e);
    // Only the type changes; button and position are kept, so the release falls on the same point.
    e.type = SDL_MOUSEBUTTONUP;
    input->HandleEvent(e);
    // Down and up are both waiting when this single tick runs, and they must still make exactly
    // one click.
    engine.Tick(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"ok"}));
}
