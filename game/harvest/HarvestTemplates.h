#pragma once

// The harvest templates a map places: "Crop/<name>" per crop, "Tree/oak", "Tree/pine",
// "Tree/birch", "Animal/<name>" per animal, the field "Field/Field" that fills itself with one
// quest slot's produce, and the produce pieces that fly to the player ("Produce/<name>",
// "Produce/wood"). Values come from assets/data/harvest.json.
//
// A map sets on a field's FruitGenerator, after creating it and before its first frame: fruitId
// (the quest slot), and where it differs from the defaults row, col, spaceX, spaceY, amount, and
// the local positions of pointUp / pointDown (the pen's corners, children of the field).

#include <string>

#include "game/harvest/HarvestTuning.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PlayerController;

class HarvestTemplates {
  public:
    static constexpr const char* kField = "Field/Field";
    static constexpr const char* kWood = "Produce/wood";

    static void Register(engine::Engine& engine);
    static void Register(engine::Engine& engine, const HarvestTuning& tuning);

    static std::string CropPath(const std::string& name) { return "Crop/" + name; }
    static std::string TreePath(const std::string& name) { return "Tree/" + name; }
    static std::string AnimalPath(const std::string& name) { return "Animal/" + name; }
    static std::string ProducePath(const std::string& name) { return "Produce/" + name; }

    // The player's produce piece templates: fruit by crop id, animal by animal id - 100, wood.
    static void FillProduce(PlayerController& player, const HarvestTuning& tuning);
};

}  // namespace game
