#pragma once

// The shop's designer values, from assets/data/shop.json: the skins' unlock prices (-2 for a skin
// won with the daily reward, -1 for one the shop does not sell), the price of each skin level, the
// level cap, the gem price of an effect and the advert points that unlock one. A bad file throws
// engine::DataError naming the file, the field and what was expected.

#include <filesystem>
#include <vector>

namespace game {

struct ShopTuning {
    static constexpr int kSkinCount = 15;
    static constexpr int kPriceDailyReward = -2;
    static constexpr int kPriceNotSold = -1;

    int maxLevelUpgrade = 5;
    std::vector<int> priceUnlock = std::vector<int>(kSkinCount, 0);
    // priceUpgrade[L] takes a skin from level L to L + 1; entry 0 is never used (level 0 unlocks).
    std::vector<int> priceUpgrade = std::vector<int>(5, 0);
    int priceEffect = 199;
    int maxUnlockEff = 6;

    // Parses a data folder; the run's kept values are Tuning<ShopTuning>().
    static ShopTuning LoadFrom(const std::filesystem::path& dataDir);
    // LoadFrom, and every skin of skins.json must have a bonus for each level up to the cap.
    static ShopTuning CheckedFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
