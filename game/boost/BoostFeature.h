#pragma once

// The timed boosts: the booster offers, the boxes on the field and the coin boost.

namespace game {

struct BoostFeature {
    static void Register();
};

}  // namespace game
