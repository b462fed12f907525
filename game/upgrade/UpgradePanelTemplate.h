#pragma once

// Builds the upgrade hut's panel (its template at SystemUpgrade::kPath) and the burst shown on
// the player after a purchase.

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

struct UpgradeTuning;

class UpgradePanelTemplate {
  public:
    static constexpr const char* kBurst = "Effects/UpgradeBurst";

    // Pictures by evolution level, 0 to 14.
    static std::string BladePicture(int evolution);
    static std::string BoxPicture(int evolution);

    static void Build(engine::GameObject& root, const UpgradeTuning& tuning);
    static void RegisterBurst(engine::Engine& engine);
};

}  // namespace game
