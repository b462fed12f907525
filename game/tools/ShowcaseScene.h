#pragma once

// A look at the engine's pieces together, for developers and designers: art on the ground, a farmer
// walking under the joystick (keys, mouse, touch or gamepad), texts in all twelve languages and
// every sound. `orchardine --scene Showcase`.

namespace engine {
class Engine;
}

namespace game {

class ShowcaseScene {
  public:
    static constexpr const char* kName = "Showcase";
    static void Register(engine::Engine& engine);
};

}  // namespace game
