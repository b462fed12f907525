#pragma once

// The gameplay screen's own pieces: the popups and the advert pacing values.

namespace game {

struct ScreenFeature {
    static void Register();
};

}  // namespace game
