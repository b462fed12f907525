#pragma once

// The designers' values of the zombies, from assets/data/zombies.json: per kind (gold, gem) its hit
// points, walking speed, strength and the seconds it stays gone; and what a zone holds and pays
// unless the map's zone says otherwise. A bad file throws engine::DataError naming the file, the
// field and what was expected.

#include <filesystem>

namespace game {

struct ZombieKindTuning {
    float hp = 5;
    float speed = 1;
    int strength = 0;
    float timeCooldown = 20;
};

struct ZombieTuning {
    ZombieKindTuning gold;
    ZombieKindTuning gem;
    // Gold zombies in a gold zone; coins per coin piece; gems a gem zombie's piece adds.
    int spawnAmount = 3;
    int goldDrop = 4;
    int gemDrop = 1;

    // Parses a data folder; the run's kept values are Tuning<ZombieTuning>().
    static ZombieTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
