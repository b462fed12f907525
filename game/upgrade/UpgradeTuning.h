#pragma once

// The designers' values of the upgrade hut, from assets/data/upgrade.json: the price curve shared
// by all three tabs, the extra base price of the capacity and delivery lines, and the level caps.
// A bad file throws engine::DataError naming the file, the field and what was expected.

#include <filesystem>
#include <vector>

namespace game {

struct UpgradeTuning {
    // Base price of line i of any tab.
    std::vector<int> priceBase{100, 100, 100};
    int priceUp = 50;
    std::vector<int> priceBaseCapacity{0, 0};
    std::vector<int> priceBaseDelivery{0, 0};
    int maxLevelUpBlade = 5;
    int maxLevelUpCapacity = 10;
    int maxLevelUpDelivery = 10;

    // Parses a data folder; the run's kept values are Tuning<UpgradeTuning>().
    static UpgradeTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
