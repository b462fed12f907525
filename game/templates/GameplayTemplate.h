#pragma once

// Builds the scene "GamePlay": the meadow the maps sit on, the player with its blades and camera, and
// the gameplay screen with its counters, notice, buttons, anchors and the joystick.

namespace engine {
class Engine;
}

namespace game {

class GameplayTemplate {
  public:
    static constexpr const char* kGemFly = "UIGameplay/gemFly";
    static constexpr const char* kCoin = "Produce/coin";
    // The templates the scene creates later (popups, effects, the flying gem).
    static void Register(engine::Engine& engine);
    static void Build(engine::Engine& engine);
};

}  // namespace game
