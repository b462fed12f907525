#pragma once

// The designer values of the timed boosts: how long each boost lasts, how often a harvest may drop
// a box, and what a boost costs in gems.

#include <filesystem>
#include <vector>

namespace game {

struct BoostTuning {
    // Seconds one activation adds: storage, blade power, walking speed, coins on sales.
    std::vector<float> timeUpgradeBooster{45, 30, 45, 180};
    // Least seconds between two boxes.
    float timeMaxDropBooster = 60;
    // Least seconds between two skin boxes (plus the worn skin's boost bonus), and how long a
    // borrowed skin is worn.
    float timeMaxDropSkinBooster = 90;
    // Gems a boost from a box costs once its free first use is spent.
    int priceGem = 5;

    // Parses boost.json of a data folder (a bad value throws engine::DataError naming the file and
    // field); the run's kept values are Tuning<BoostTuning>().
    static BoostTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
