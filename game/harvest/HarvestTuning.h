#pragma once

// The designers' values of the harvest targets, from assets/data/harvest.json: per crop, tree and
// animal its hit points, produce per harvest, regrowth cooldown and strength, and the field
// defaults a map starts from. A bad file throws engine::DataError naming the file, the field and
// what was expected.

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct TargetTuning {
    std::string name;
    int typeFruit = 0;
    float hp = 1;
    int numberFruit = 1;
    float timeCooldown = 8;
    int strength = 0;
    // Animals only: walking speed, units per second.
    float speed = 0;
};

struct HarvestTuning {
    // Entry k is crop k (produce id k).
    std::vector<TargetTuning> crops;
    std::vector<TargetTuning> trees;
    // Entry k is animal k (produce id 100 + k).
    std::vector<TargetTuning> animals;
    float cropSize = 0.9f;
    float treeSize = 2.2f;
    float produceSize = 0.45f;
    // Field defaults: grid spacing and size, animals in a pen and the pen's size.
    float spaceX = 1.2f;
    float spaceY = 1.2f;
    int row = 3;
    int col = 4;
    int amount = 4;
    float penWidth = 8;
    float penHeight = 6;

    // Parses a data folder; the run's kept values are Tuning<HarvestTuning>().
    static HarvestTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
