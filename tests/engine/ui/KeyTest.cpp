/*
 * Checks how raw SDL keyboard and controller events, and their injected counterparts, become the
 * named keys and buttons the engine reports. Events are fed to the input system first, then an
 * engine tick runs, and only then is the state queried, so each tick stands for one frame. Presses
 * are expected to show as new for one frame and as held until the release. The last test also
 * follows which device counts as the one used last.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Key.h"

using namespace engine;

namespace {
// The engine has to be declared before input, because members are built in declaration order and
// Install takes the engine. GoogleTest builds a new fixture for each test, so a key left down at
// the end of one test is not held in the next.
struct Keys : ::testing::Test {
    Engine engine;
    InputSystem* input = InputSystem::Install(engine);

    // Only the event type, the repeat flag and the scancode are filled in; the rest of the event
    // stays zero. The result is checked after the next tick.
    void Send(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.repeat = repeat;
        e.key.keysym.scancode = code;
        input->HandleEvent(e);
    }
    // The named keys held, and those pressed this frame.
    std::pair<std::vector<Key>, std::vector<Key>> Named() const {
        std::pair<std::vector<Key>, std::vector<Key>> out;
        // Walks the enum by value, so both lists come out in enum order and a stray extra key
        // makes a comparison fail.
        for (int k = 0; k < kKeyCount; ++k) {
            if (input->GetKey(static_cast<Key>(k))) out.first.push_back(static_cast<Key>(k));
            if (input->GetKeyDown(static_cast<Key>(k))) out.second.push_back(static_cast<Key>(k));
        }
        return out;
    }
};
}  // namespace

// A real keyboard's event comes through as that one key and no other, held until it is let go.
TEST_F(Keys, EachKeyboardKeyArrivesAsItsOwnName) {
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_LEFT, Key::Left},    {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},    {SDL_SCANCODE_W, Key::W},
        {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_S, Key::S},          {SDL_SCANCODE_D, Key::D},
        {SDL_SCANCODE_P, Key::P},           {SDL_SCANCODE_F3, Key::F3},        {SDL_SCANCODE_F9, Key::F9},
        {SDL_SCANCODE_F11, Key::F11},       {SDL_SCANCODE_LSHIFT, Key::Shift},
    };
    // Ties the table's length to the enum: adding a Key without a row here stops the test before
    // the loop.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kKeyCount));
    for (auto [code, key] : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(code));
        Send(code, true);
        engine.Tick(1 / 60.f);
        const std::vector<Key> only{key};
        EXPECT_EQ(Named(), std::make_pair(only, only));
        EXPECT_TRUE(input->AnyKeyDown());
        engine.Tick(1 / 60.f);
        EXPECT_EQ(Named(), std::make_pair(only, std::vector<Key>{}));  // held, no longer new
        // The release also clears the way for the next row, whose lists must hold its key alone.
        Send(code, false);
        engine.Tick(1 / 60.f);
        EXPECT_EQ(Named(), std::make_pair(std::vector<Key>{}, std::vector<Key>{}));
    }
}

TEST_F(Keys, AnUnnamedKeyIsStillAPressAndARepeatIsNot) {
    Send(SDL_SCANCODE_Q, true);
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(input->AnyKeyDown());
    EXPECT_EQ(Named(), std::make_pair(std::vector<Key>{}, std::vector<Key>{}));
    // No release was sent in between, so this is the same press repeating, and it must not count
    // as a new one.
    Send(SDL_SCANCODE_Q, true, true);
    engine.Tick(1 / 60.f);
    EXPECT_FALSE(input->AnyKeyDown());
}

TEST_F(Keys, InjectedKeysTakeTheKeyboardsPath) {
    input->InjectKey(Key::Enter, true);
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(input->GetKeyDown(Key::Enter));
    // The press was injected but the release is a real event, so this passes only if both act on
    // the same held state.
    Send(SDL_SCANCODE_RETURN, false);
    engine.Tick(1 / 60.f);
    EXPECT_FALSE(input->GetKey(Key::Enter));
}

// Either shift is the one Shift, held while either of them is down.
TEST_F(Keys, BothShiftKeysAreShift) {
    Send(SDL_SCANCODE_RSHIFT, true);
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(input->GetKeyDown(Key::Shift));
    Send(SDL_SCANCODE_LSHIFT, true);
    // Left goes down before right comes up, within one frame. If a release simply cleared a single
    // Shift flag, Shift would be lost here although left is still down.
    Send(SDL_SCANCODE_RSHIFT, false);
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(input->GetKey(Key::Shift));
    Send(SDL_SCANCODE_LSHIFT, false);
    engine.Tick(1 / 60.f);
    EXPECT_FALSE(input->GetKey(Key::Shift));
}

// A pad's buttons arrive by their names, held until let go; the device used last follows the
// keyboard, the pad (its stick only once pushed well past its drift) and the pointer.
TEST_F(Keys, PadButtonsArriveByNameAndTheLastDeviceFollowsUse) {
    const std::pair<SDL_GameControllerButton, PadButton> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
    };
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kPadButtonCount));
    auto send = [&](SDL_GameControllerButton b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(b);
        input->HandleEvent(e);
    };
    // Collects every held button, so comparing with a one-element list also proves that no other
    // button came on.
    auto held = [&] {
        std::vector<PadButton> out;
        for (int b = 0; b < kPadButtonCount; ++b)
            if (input->GetPadButton(static_cast<PadButton>(b))) out.push_back(static_cast<PadButton>(b));
        return out;
    };
    for (auto [code, button] : cases) {
        SCOPED_TRACE(static_cast<int>(button));
        send(code, true);
        engine.Tick(1 / 60.f);
        EXPECT_TRUE(input->GetPadButtonDown(button));
        EXPECT_TRUE(input->AnyPadButtonDown());
        EXPECT_EQ(held(), std::vector<PadButton>{button});
        engine.Tick(1 / 60.f);
        EXPECT_FALSE(input->GetPadButtonDown(button));
        send(code, false);
        engine.Tick(1 / 60.f);
        EXPECT_TRUE(held().empty());
    }
    EXPECT_EQ(input->lastDevice(), InputDevice::Pad);
    input->InjectKey(Key::Tab, true);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(input->lastDevice(), InputDevice::Keyboard);
    // A push of 0.2 must leave the keyboard as the last device, while 0.8 below switches to the
    // pad even though Tab was never let go.
    input->InjectLeftStick({0.2f, 0});
    engine.Tick(1 / 60.f);
    EXPECT_EQ(input->lastDevice(), InputDevice::Keyboard);
    input->InjectLeftStick({0.8f, 0});
    engine.Tick(1 / 60.f);
    EXPECT_EQ(input->lastDevice(), InputDevice::Pad);
    // Tab is still down and the stick was not returned to centre, yet the new pointer press wins:
    // holding an input does not take the device back.
    input->InjectPointer(PointerPhase::Down, 5, 5);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(input->lastDevice(), InputDevice::Pointer);
    // Injected pad presses take the pad's path.
    input->InjectPadButton(PadButton::Start, true);
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(input->GetPadButtonDown(PadButton::Start));
    EXPECT_EQ(input->lastDevice(), InputDevice::Pad);
}
