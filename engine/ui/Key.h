#pragma once

// Keys by their engine names: what the game reads and what a keyboard-driven UI moves with. The
// input system maps the platform's keys onto these; a key with no name here still counts as a
// key press (InputSystem::AnyKeyDown).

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
};

// One past the last key, for tables over every key.
inline constexpr int kKeyCount = static_cast<int>(Key::F11) + 1;

}  // namespace engine
