#pragma once

// The blade ring and the harvest targets: their templates and designer values.

namespace game {

struct HarvestFeature {
    static void Register();
};

}  // namespace game
