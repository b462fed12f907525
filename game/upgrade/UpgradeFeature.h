#pragma once

// The upgrade hut's feature: its panel and the advert upgrades it receives.

namespace game {

struct UpgradeFeature {
    static void Register();
};

}  // namespace game
