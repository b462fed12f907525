/*
 * Reads the coin chance from boss.json and turns each name in bosses.json into a skeleton path.
 * Load and CheckedFrom both go through LoadFrom; CheckedFrom then looks for the skeleton files on
 * disk.
 */
#include "game/boss/BossTuning.h"

#include <cctype>

#include "engine/io/AssetPaths.h"
#include "engine/io/JsonFile.h"

namespace game {

BossTuning BossTuning::Load() { return LoadFrom(engine::AssetPaths::Resolve("data")); }

// "Fire King" becomes "SkeletonBoss/Boss_FireKing". The cast is needed because isspace is
// undefined for negative char values.
std::string BossTuning::SkeletonOf(const std::string& bossName) {
    std::string name;
    for (char c : bossName)
        if (!std::isspace(static_cast<unsigned char>(c))) name += c;
    return "SkeletonBoss/Boss_" + name;
}

BossTuning BossTuning::CheckedFrom(const std::filesystem::path& dir) {
    BossTuning t = LoadFrom(dir);
    engine::JsonReader bosses = engine::JsonFile::Load(dir / "bosses.json");
    const std::filesystem::path skeletons = dir.parent_path() / "skeletons";
    auto records = bosses["bosses"].Items(1);
    // Record k and skeleton k belong together because LoadFrom adds one path per record in file
    // order. The failure is raised on the record's name, the field that decides the path.
    for (size_t k = 0; k < records.size() && k < t.skeletons.size(); ++k)
        if (!std::filesystem::exists(skeletons / (t.skeletons[k] + ".json")))
            records[k]["name"].Fail("expected a boss with a skeleton file skeletons/" + t.skeletons[k] + ".json");
    return t;
}

BossTuning BossTuning::LoadFrom(const std::filesystem::path& dir) {
    BossTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "boss.json");
    r.AllowOnly({"percent"});
    t.percent = r["percent"].IntInRange(0, 100);
    // The records themselves are the tables' to check; only their names matter here.
    engine::JsonReader bosses = engine::JsonFile::Load(dir / "bosses.json");
    for (const engine::JsonReader& b : bosses["bosses"].Items(1)) t.skeletons.push_back(SkeletonOf(b["name"].String()));
    return t;
}

}  // namespace game
