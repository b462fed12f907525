#pragma once

// Builds the idle factory's panel (its template at SystemFactory::kPath).

#include <string>

namespace engine {
class GameObject;
}

namespace game {

struct FactoryTuning;

class FactoryPanelTemplate {
  public:
    // The picture of a product, by its designer name.
    static std::string ProductPicture(const std::string& name);

    static void Build(engine::GameObject& root, const FactoryTuning& tuning);
};

}  // namespace game
