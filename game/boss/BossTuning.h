#pragma once

// The designers' values of the boss fight, from assets/data/boss.json, and the look of each boss
// record of bosses.json: a record wears the skeleton "SkeletonBoss/Boss_<its name without spaces>".
// A bad file throws engine::DataError naming the file, the field and what was expected.

#include <filesystem>
#include <string>

namespace game {

struct BossTuning {
    // Chance in percent that a hit throws a coin (a roll of 0 to 99 at or below it throws).
    int percent = 30;

    // Parses a data folder; the run's kept values are Tuning<BossTuning>().
    static BossTuning LoadFrom(const std::filesystem::path& dataDir);
    // LoadFrom, and every record of bosses.json must have its skeleton file in the assets beside the
    // data folder (the records themselves are the tables' to read).
    static BossTuning CheckedFrom(const std::filesystem::path& dataDir);
    static std::string SkeletonOf(const std::string& bossName);
};

}  // namespace game
