#pragma once

// The boss: its countdown and lane from the maps, its templates and its designer values.

namespace game {

struct BossFeature {
    static void Register();
};

}  // namespace game
