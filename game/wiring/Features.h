#pragma once

// Every feature of the game, collected from the feature folders at build time (CMake lists each
// game/<folder>/<Name>Feature.cpp and calls its Register), and the look-ups the scene makes in them.

#include <string>
#include <vector>

#include "game/wiring/Feature.h"

namespace engine {
class Engine;
}

namespace game {

class Features {
  public:
    static const std::vector<Feature>& All();
    // Called from a feature's Register.
    static void Add(Feature feature);

    // What touching an area of this tag does, or null for a tag no feature knows.
    static const AreaAction* Area(const std::string& tag);
    // The row of a reward kind, or null for a kind no feature receives. Its slot is written by each
    // request of the kind.
    static RewardKind* Reward(AdsRewardType type);
    static const PanelTemplate* Panel(const std::string& path);
    // Registers every feature's panels, templates and map classes with an engine.
    static void RegisterTemplates(engine::Engine& engine);
    // Runs every feature's wiring step.
    static void Wire(GameplayContext& context);

  private:
    static std::vector<Feature>& Mutable();
};

}  // namespace game
