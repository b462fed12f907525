#pragma once

// The rating prompt's panel: its template under the screen's rating path.

namespace game {

struct RatingFeature {
    static void Register();
};

}  // namespace game
