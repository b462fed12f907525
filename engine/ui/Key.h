#pragma once

// Keys and pad buttons by their engine names: what the game reads and what a keyboard- or
// pad-driven UI moves with. The input system maps the platform's keys onto these; a key with no
// name here still counts as a key press (InputSystem::AnyKeyDown).

namespace engine {

enum class Key : unsigned char {
    Tab,
    Enter,
    Space,
    Escape,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    P,
    F3,
    F9,
    F11,
    // Either shift key.
    Shift,
};

// One past the last key, for tables over every key.
inline constexpr int kKeyCount = static_cast<int>(Key::Shift) + 1;

// The gamepad's buttons the game reads, by their place on the pad: A is the lower face button, B
// the right one.
enum class PadButton : unsigned char {
    A,
    B,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

inline constexpr int kPadButtonCount = static_cast<int>(PadButton::DpadRight) + 1;

// What the player touched last: the glyphs a button shows follow it.
enum class InputDevice : unsigned char { None, Pointer, Keyboard, Pad };

}  // namespace engine
