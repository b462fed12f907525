/*
 * Turns a map's zombie zones into spawners and checks them ahead of play. Build and Check share
 * KindProblem, so both accept the same zones; Build throws at the problem it meets, while Check
 * gathers them for a whole map. Build only places and sets up the spawner, which creates the
 * zombies in its own Start.
 */
#include "game/zombie/ZombieZone.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataError.h"
#include "engine/io/TiledMap.h"
#include "game/wiring/GameplayContext.h"
#include "game/zombie/SpawnZombie.h"
#include "game/zombie/ZombieTemplates.h"

namespace game {

namespace {
// Returns an empty string for a good zone. A missing kind is read as empty and so reported like a
// wrong one.
std::string KindProblem(const engine::TiledObject& o) {
    std::string kind = o.properties.StringOr("kind", "");
    if (kind != "gold" && kind != "gem") return "a zombie zone's kind is \"gold\" or \"gem\", not \"" + kind + "\"";
    if (o.width <= 0 || o.height <= 0) return "a zombie zone is a rectangle with an area";
    return "";
}
}  // namespace

void ZombieZone::Build(const engine::TiledObject& o, MapPlacement& m) {
    if (std::string p = KindProblem(o); !p.empty()) throw engine::DataError(m.map.file, o.path, p);
    engine::GameObject* zone =
        m.root.engine().Instantiate(ZombieTemplates::kZone, m.TopLeft(o), 0, &m.root.transform());
    if (!zone) return;
    zone->SetName(o.name.empty() ? "ZombieZone" : o.name);
    auto* s = zone->GetComponent<SpawnZombie>();
    if (!s) return;
    s->isNotSpawnGem = o.properties.RequireString("kind") == "gem";
    // The fallback is the value the template has just set, so a zone that names only goldDrop
    // keeps the designers' spawnAmount and gemDrop.
    s->spawnAmount = o.properties.IntOr("spawnAmount", s->spawnAmount);
    s->goldDrop = o.properties.IntOr("goldDrop", s->goldDrop);
    s->gemDrop = o.properties.IntOr("gemDrop", s->gemDrop);
    // The corners must be in place before the spawner's Start, which reads them once.
    if (auto* up = s->pointUp.Get()) up->SetPosition(m.TopLeft(o));
    if (auto* down = s->pointDown.Get()) down->SetPosition(m.BottomRight(o));
    if (auto* context = GameplayContext::Current()) context->zombieZones.push_back(zone);
}

std::vector<std::string> ZombieZone::Check(const engine::TiledMap& map) {
    std::vector<std::string> problems;
    for (const auto& layer : map.layers)
        for (const auto& o : layer.objects)
            if (o.className == "zombieZone")
                if (std::string p = KindProblem(o); !p.empty()) problems.push_back(map.file + ": " + o.path + ": " + p);
    return problems;
}

void ZombieZone::CheckLayouts(const std::filesystem::path& assetsDir) {
    MapTemplates::CheckEveryLayout(assetsDir, [](const engine::TiledMap& map) { return Check(map); });
}

}  // namespace game
