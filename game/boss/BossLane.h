#pragma once

// The boss lane of a map: two point objects of class "bossLane", named "start" (the left edge, at
// any height of the lane) and "end" (the right edge). They become the lane's markers, and with them
// the countdown that brings the boss.

#include <filesystem>
#include <string>
#include <vector>

#include "game/templates/MapTemplates.h"

namespace game {

class BossLane {
  public:
    // The least width of a lane: the route's centre points keep a unit from either edge.
    static constexpr float kMinWidth = 4;

    static void Build(const engine::TiledObject& o, MapPlacement& m);
    // Names each map whose lane is missing a marker, has one twice, or runs right to left.
    static std::vector<std::string> Check(const engine::TiledMap& map);
    // Throws engine::DataError with the problems of every layout the stages use.
    static void CheckLayouts(const std::filesystem::path& assetsDir);
};

}  // namespace game
