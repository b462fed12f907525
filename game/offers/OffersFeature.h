#pragma once

// The reward offers: bonus gems after a gem zombie and the boss reward, each multiplied by an advert.

namespace game {

struct OffersFeature {
    static void Register();
};

}  // namespace game
