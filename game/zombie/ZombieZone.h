#pragma once

// A zombie zone of a map: a rectangle of class "zombieZone" whose "kind" is "gold" (spawnAmount gold
// zombies) or "gem" (one gem zombie); "spawnAmount", "goldDrop" and "gemDrop" on the object override
// the designers' defaults for that zone.

#include <filesystem>
#include <string>
#include <vector>

#include "game/templates/MapTemplates.h"

namespace game {

class ZombieZone {
  public:
    static void Build(const engine::TiledObject& o, MapPlacement& m);
    // Names each zone without a kind of "gold" or "gem", or without an area.
    static std::vector<std::string> Check(const engine::TiledMap& map);
    // Throws engine::DataError with the problems of every layout the stages use.
    static void CheckLayouts(const std::filesystem::path& assetsDir);
};

}  // namespace game
