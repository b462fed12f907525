#pragma once

// The seven-day reward calendar and its panel.

namespace game {

struct DailyFeature {
    static void Register();
};

}  // namespace game
