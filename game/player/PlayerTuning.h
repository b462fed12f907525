#pragma once

// The designers' values of the player object: assets/data/joystick.json (walking), player.json
// (storage and the player's circles) and camera.json (the follow camera). A bad file throws
// engine::DataError naming the file, the field and what was expected.

#include <filesystem>

#include "engine/core/Math.h"

namespace game {

struct PlayerTuning {
    // JoytickController
    float baseSpeed = 3.5f;
    float upgradeSpeed = 0.3f;
    float maxSpeed = 6;
    float timeMaxSkill = 12;
    // PlayerController
    int capacityUpgrade = 20;
    float percentCoinIncrease = 20;
    float bodyRadius = 0.3f;    // the solid circle that walls stop
    float reachRadius = 0.55f;  // the trigger circle that touches areas
    // CameraFollow
    engine::Vec3 cameraOffset{0, -1.5f, 0};
    float orthographicSize = 10;

    // Parses a data folder; the run's kept values are Tuning<PlayerTuning>().
    static PlayerTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
