#pragma once

// The designers' values of the blade ring, from assets/data/blades.json: the BladeController's
// spin, interval, count and size values, and how the ring's blade objects are made. A bad file
// throws engine::DataError naming the file, the field and what was expected.

#include <filesystem>
#include <vector>

#include "engine/core/Math.h"
#include "game/harvest/BladeController.h"

namespace game {

struct BladeTuning {
    float speedBase = 200;  // degrees per second
    float upSpeed = 25;
    float durationBase = 1.2f;  // seconds
    float upDuration = 0.1f;
    int baseCountBlade = 2;
    float upSize = 0.12f;
    // The bases from evolution 1 on (see BladeController::evolutions).
    std::vector<BladeEvolution> evolutions;
    // The most blades the ring can show.
    int bladeObjects = 8;
    engine::Vec2 bladeSize{0.4f, 0.6f};
    // From the ring's centre to the blade's grip, world units at size level 0.
    float bladeInnerRadius = 0.6f;

    // Parses a data folder; the run's kept values are Tuning<BladeTuning>().
    static BladeTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
