#pragma once

// The shop of skins, effects and pets; pets are earned with adverts.

namespace game {

struct ShopFeature {
    static void Register();
};

}  // namespace game
