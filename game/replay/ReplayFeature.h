#pragma once

// Saving the run as a replay from play: F9 and the pause card's entry.

namespace game {

struct ReplayFeature {
    static void Register();
};

}  // namespace game
