#pragma once

// The rule that picks each stage's map layout.

namespace game {

struct MapFeature {
    static void Register();
};

}  // namespace game
