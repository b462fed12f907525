#pragma once

// The bridge over the river: its area, where the player pays it in wood.

namespace game {

struct BridgeFeature {
    static void Register();
};

}  // namespace game
