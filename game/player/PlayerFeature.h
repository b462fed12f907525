#pragma once

// The harvest loop's own areas (the sell area, the quest board, the exit, the bridge) and the
// player's designer values.

namespace game {

struct PlayerFeature {
    static void Register();
};

}  // namespace game
