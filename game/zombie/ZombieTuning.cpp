/*
 * Reads the zombies' numbers from JSON, holding each to a range and refusing unknown field names,
 * so a misspelt field is reported instead of ignored.
 */
#include "game/zombie/ZombieTuning.h"

#include "engine/io/JsonFile.h"

namespace game {

namespace {
ZombieKindTuning ReadKind(const engine::JsonReader& r) {
    r.AllowOnly({"hp", "speed", "strength", "timeCooldown"});
    ZombieKindTuning k;
    k.hp = r["hp"].FloatInRange(1, 100000);
    k.speed = r["speed"].FloatInRange(0.05f, 20);
    k.strength = r["strength"].IntInRange(0, 100000);
    // Zero is allowed: the zombie then comes back almost as soon as its death animation ends.
    k.timeCooldown = r["timeCooldown"].FloatInRange(0, 3600);
    return k;
}
}  // namespace

ZombieTuning ZombieTuning::LoadFrom(const std::filesystem::path& dir) {
    ZombieTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "zombies.json");
    r.AllowOnly({"gold", "gem", "spawnAmount", "goldDrop", "gemDrop"});
    t.gold = ReadKind(r["gold"]);
    t.gem = ReadKind(r["gem"]);
    t.spawnAmount = r["spawnAmount"].IntInRange(0, 50);
    t.goldDrop = r["goldDrop"].IntInRange(0, 100000);
    t.gemDrop = r["gemDrop"].IntInRange(0, 1000);
    return t;
}

}  // namespace game
