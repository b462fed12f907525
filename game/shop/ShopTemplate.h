#pragma once

// Builds the shop panel's template: the three tabs, the skin list and its detail view, the effect
// grid with its advert points, and the pet rows, each button bound to its SystemShop handler.

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class ShopTemplate {
  public:
    static void Build(engine::GameObject& root);
    // The shop's portrait of a skin and the icon of a pet.
    static std::string SkinPortrait(int idSkin);
    static std::string PetIcon(int idPet);
};

}  // namespace game
