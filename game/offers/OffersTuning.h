#pragma once

// The reward offers' multipliers, from assets/data/offers.json: the bonus-gem offer turns the gems
// a gem zombie gave into gemMultiplier times as many, the boss offer pays bossMultiplier times the
// boss's reward. A bad file throws engine::DataError naming the file and the field.

#include <filesystem>

namespace game {

struct OffersTuning {
    int gemMultiplier = 3;
    int bossMultiplier = 2;

    // Parses a data folder; the run's kept values are Tuning<OffersTuning>().
    static OffersTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
