/*
 * Reads harvest.json into the tuning lists and checks each number against a range on the way. A
 * target's place in its list decides its produce id, so reordering crops or animals in the file
 * changes which id means which target. One reader serves crops, trees and animals, and two flags
 * select the keys each kind may have.
 */
#include "game/harvest/HarvestTuning.h"

#include "engine/io/JsonFile.h"

namespace game {

namespace {

TargetTuning ReadTarget(const engine::JsonReader& r, int typeFruit, bool regrows, bool walks) {
    TargetTuning t;
    if (walks)
        r.AllowOnly({"name", "hp", "numberFruit", "timeCooldown", "strength", "speed"});
    else if (regrows)
        r.AllowOnly({"name", "hp", "numberFruit", "timeCooldown", "strength"});
    else
        r.AllowOnly({"name", "hp", "numberFruit", "strength"});
    t.name = r["name"].String();
    // The name becomes part of template paths such as "Crop/<name>", so it may be neither empty
    // nor hold a slash.
    if (t.name.empty() || t.name.find('/') != std::string::npos) r["name"].Fail("expected a plain name");
    t.typeFruit = typeFruit;
    t.hp = r["hp"].FloatInRange(1, 100000);
    t.numberFruit = r["numberFruit"].IntInRange(0, 50);
    // Trees do not regrow: their key list leaves the cooldown out, and 0 replaces the struct's
    // default of 8.
    t.timeCooldown = regrows ? r["timeCooldown"].FloatInRange(0, 600) : 0;
    t.strength = r["strength"].IntInRange(0, 100000);
    // The lower bound stays above zero because walks are timed by speed, and a walk at speed 0
    // would not arrive.
    if (walks) t.speed = r["speed"].FloatInRange(0.01f, 50);
    return t;
}

}  // namespace

HarvestTuning HarvestTuning::LoadFrom(const std::filesystem::path& dir) {
    HarvestTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "harvest.json");
    r.AllowOnly({"crops", "trees", "animals", "cropSize", "treeSize", "produceSize", "field"});
    // At most 100 crops keeps their ids within 0 to 99, below the first animal at 100.
    auto crops = r["crops"].Items(1, 100);
    for (size_t k = 0; k < crops.size(); ++k) t.crops.push_back(ReadTarget(crops[k], static_cast<int>(k), true, false));
    // Trees give wood: produce ids from 1000, one per kind.
    auto trees = r["trees"].Items(0, 100);
    for (size_t k = 0; k < trees.size(); ++k)
        t.trees.push_back(ReadTarget(trees[k], 1000 + static_cast<int>(k), false, false));
    // At most 900 animals ends their ids at 999, just below the trees.
    auto animals = r["animals"].Items(0, 900);
    for (size_t k = 0; k < animals.size(); ++k)
        t.animals.push_back(ReadTarget(animals[k], 100 + static_cast<int>(k), true, true));
    t.cropSize = r["cropSize"].FloatInRange(0.05f, 10);
    t.treeSize = r["treeSize"].FloatInRange(0.05f, 10);
    t.produceSize = r["produceSize"].FloatInRange(0.05f, 10);
    engine::JsonReader f = r["field"];
    f.AllowOnly({"spaceX", "spaceY", "row", "col", "amount", "penWidth", "penHeight"});
    t.spaceX = f["spaceX"].FloatInRange(0.1f, 20);
    t.spaceY = f["spaceY"].FloatInRange(0.1f, 20);
    t.row = f["row"].IntInRange(0, 100);
    t.col = f["col"].IntInRange(0, 100);
    t.amount = f["amount"].IntInRange(0, 100);
    t.penWidth = f["penWidth"].FloatInRange(0, 200);
    t.penHeight = f["penHeight"].FloatInRange(0, 200);
    return t;
}

}  // namespace game
