#pragma once

// The designers' values of the boss fight, from assets/data/boss.json, and the look of each boss
// record of bosses.json: record k wears the skeleton "SkeletonBoss/Boss_<its name without spaces>".
// A bad file throws engine::DataError naming the file, the field and what was expected.

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct BossTuning {
    // Chance in percent that a hit throws a coin (a roll of 0 to 99 at or below it throws).
    int percent = 30;
    // Skeleton resource path of each boss record, in the records' order.
    std::vector<std::string> skeletons;

    static BossTuning Load();
    static BossTuning LoadFrom(const std::filesystem::path& dataDir);
    // LoadFrom, and every record's skeleton file must exist in the assets beside the data folder.
    static BossTuning CheckedFrom(const std::filesystem::path& dataDir);
    static std::string SkeletonOf(const std::string& bossName);
};

}  // namespace game
