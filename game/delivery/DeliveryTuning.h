#pragma once

// The designers' values of hiring the delivery farmers, from assets/data/delivery.json: the gem
// price of a hire once the free first one is used. A bad file throws engine::DataError naming the
// file, the field and what was expected.

#include <filesystem>

namespace game {

struct DeliveryTuning {
    int priceGem = 3;

    // Parses a data folder; the run's kept values are Tuning<DeliveryTuning>().
    static DeliveryTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
