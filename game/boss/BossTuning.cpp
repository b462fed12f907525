/*
 * Reads and checks the boss's designer values, and derives a skeleton path from a boss's name.
 */
#include "game/boss/BossTuning.h"

#include <cctype>

#include "engine/io/JsonFile.h"

namespace game {

// "Fire Golem" gives "SkeletonBoss/Boss_FireGolem", so names that differ only in spaces share a
// look.
std::string BossTuning::SkeletonOf(const std::string& bossName) {
    std::string name;
    // The cast matters: std::isspace is undefined for a negative char, which a non-ASCII name can
    // hold.
    for (char c : bossName)
        if (!std::isspace(static_cast<unsigned char>(c))) name += c;
    return "SkeletonBoss/Boss_" + name;
}

BossTuning BossTuning::CheckedFrom(const std::filesystem::path& dir) {
    BossTuning t = LoadFrom(dir);
    engine::JsonReader bosses = engine::JsonFile::Load(dir / "bosses.json");
    // dir must not end in a separator, or parent_path() would only strip that and stay inside the
    // data folder.
    const std::filesystem::path skeletons = dir.parent_path() / "skeletons";
    for (const engine::JsonReader& b : bosses["bosses"].Items(1)) {
        const std::string skeleton = SkeletonOf(b["name"].String());
        if (!std::filesystem::exists(skeletons / (skeleton + ".json")))
            b["name"].Fail("expected a boss with a skeleton file skeletons/" + skeleton + ".json");
    }
    return t;
}

BossTuning BossTuning::LoadFrom(const std::filesystem::path& dir) {
    BossTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "boss.json");
    r.AllowOnly({"percent"});
    t.percent = r["percent"].IntInRange(0, 100);
    return t;
}

}  // namespace game
