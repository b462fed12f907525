#pragma once

// The idle factory: its area and its panel.

namespace game {

struct FactoryFeature {
    static void Register();
};

}  // namespace game
