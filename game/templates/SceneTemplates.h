#pragma once

// The game's scenes: the start screen, "Loading" and "GamePlay".

#include <optional>

namespace engine {
class Engine;
}

namespace game {

struct TestSetup {
    bool isTestGame = false;
    int totalCoin = 0;
    int totalGem = 0;
    int stage = 0;
};

struct SceneOptions {
    // The designers' test set-up, copied into the state after it loads.
    std::optional<TestSetup> testSetup;
};

class SceneTemplates {
  public:
    static constexpr const char* kFirstScene = "Start";
    // Registers every scene. Building the first scene reads the designer tables and throws
    // engine::DataError when one is bad.
    static void Register(engine::Engine& engine, const SceneOptions& options);
};

}  // namespace game
