#pragma once

// The seven gifts of the daily reward, from assets/data/daily.json: each box gives gems, coins, a
// skin (owned at level 1, not worn) or several of them. A bad file throws engine::DataError naming
// the file, the field and what was expected.

#include <filesystem>
#include <vector>

namespace game {

struct DailyGift {
    int gems = 0;
    int coins = 0;
    int skin = -1;  // -1: no skin
};

struct DailyTuning {
    static constexpr int kBoxes = 7;

    std::vector<DailyGift> gifts = std::vector<DailyGift>(kBoxes);

    // Parses a data folder; the run's kept values are Tuning<DailyTuning>().
    static DailyTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
