#pragma once

// The designers' values of the idle factory, from assets/data/factory.json: its products in buying
// order (gem price and coins per unit), the seconds per unit and the sale bonus by level, the
// storage each capacity level adds, and the gem prices of its upgrades. A bad file throws
// engine::DataError naming the file, the field and what was expected.

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct FactoryProduct {
    std::string name;
    int priceGem = 0;
    int priceSell = 1;
};

struct FactoryTuning {
    // Product 0 is owned from the start; its gem price is not asked.
    std::vector<FactoryProduct> products{{"jam", 0, 5}};
    int maxLevelUpFactory = 5;
    // Gem price of the speed, quality and capacity lines: priceBase[i] + priceUp x level.
    std::vector<int> priceBase{10, 10, 10};
    int priceUp = 5;
    // One entry per speed level, 0 to maxLevelUpFactory.
    std::vector<float> timeMakeProduct{10, 9, 8, 7, 6, 5};
    // One entry per quality level, 0 to maxLevelUpFactory.
    std::vector<float> percentSellProduct{0, 5, 10, 15, 20, 25};
    int upCapacityFactory = 20;

    // Parses a data folder; the run's kept values are Tuning<FactoryTuning>().
    static FactoryTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
