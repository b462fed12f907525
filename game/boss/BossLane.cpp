/*
 * Turns a map's two lane markers into a lane object with start, middle and end children, plus the
 * countdown object beside it. Build runs once per marker: the first one met creates both objects,
 * the next finds the lane by name and moves its own child. Check tests the same markers in the map
 * data without building anything, and CheckLayouts hands it to the walk over the layouts.
 */
#include "game/boss/BossLane.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataError.h"
#include "engine/io/TiledMap.h"
#include "game/boss/BossTemplates.h"
#include "game/boss/CreateBossController.h"
#include "game/boss/PointBossMove.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
constexpr const char* kLane = "PointBossMove";

// Skips a child already queued for destruction, so a new lane is made instead of reusing one about
// to vanish.
engine::GameObject* FindChild(engine::GameObject& root, const std::string& name) {
    for (engine::Transform* t : root.transform().children())
        if (t->gameObject().name() == name && !t->gameObject().IsDestroyQueued()) return &t->gameObject();
    return nullptr;
}
}  // namespace

void BossLane::Build(const engine::TiledObject& o, MapPlacement& m) {
    // The numbers are child indices of the lane: 0 is Start, 2 is End. Index 1, the middle, has no
    // marker in the map.
    int marker = o.name == "start" ? 0 : o.name == "end" ? 2 : -1;
    if (marker < 0)
        throw engine::DataError(m.map.file, o.path + ".name",
                                "a boss lane marker is named \"start\" or \"end\", not \"" + o.name + "\"");
    engine::Engine& e = m.root.engine();
    engine::GameObject* lane = FindChild(m.root, kLane);
    if (!lane) {
        lane = e.CreateObject(kLane, &m.root.transform());
        // The order of creation fixes the indices that Build and PointBossMove use, and the
        // children must be there before the component that looks them up.
        for (const char* name : {"Start", "Middle", "End"}) e.CreateObject(name, &lane->transform());
        lane->AddComponent<PointBossMove>();
        engine::GameObject* countdown = e.CreateObject("CreateBoss", &m.root.transform());
        countdown->AddComponent<CreateBossController>()->boss = BossTemplates::kBoss;
        if (auto* context = GameplayContext::Current()) context->bossLanes.push_back(lane);
    }
    engine::Transform& lt = lane->transform();
    lt.GetChild(marker)->SetPosition(m.Centre(o));
    // Recomputed at each marker, so the order in the map doesn't matter: the value is provisional
    // until both are placed. Start (2, 1) and end (10, 3) give (6, 2).
    engine::Vec3 a = lt.GetChild(0)->position(), b = lt.GetChild(2)->position();
    lt.GetChild(1)->SetPosition((a + b) * 0.5f);
}

std::vector<std::string> BossLane::Check(const engine::TiledMap& map) {
    std::vector<std::string> problems;
    const engine::TiledObject* start = nullptr;
    const engine::TiledObject* end = nullptr;
    for (const auto& layer : map.layers)
        for (const auto& o : layer.objects) {
            if (o.className != "bossLane") continue;
            // Points at the variable to fill, so one test finds duplicates for both names. The
            // first marker of a name is kept.
            const engine::TiledObject** slot = o.name == "start" ? &start : o.name == "end" ? &end : nullptr;
            if (!slot) {
                problems.push_back(map.file + ": " + o.path +
                                   ": a boss lane marker is named \"start\" or \"end\", not \"" + o.name + "\"");
            } else if (*slot) {
                problems.push_back(map.file + ": " + o.path + ": a second boss lane \"" + o.name + "\"");
            } else {
                *slot = &o;
            }
        }
    // A map without a lane is valid; only misnamed markers are reported for it.
    if (!start && !end) return problems;
    if (!start || !end) {
        problems.push_back(map.file + ": the boss lane has no \"" + std::string(start ? "end" : "start") + "\" marker");
        return problems;
    }
    // Negative when the end lies left of the start, so the one comparison catches both a reversed
    // and a narrow lane. Exactly 4 units passes.
    float width = (end->x - start->x) / MapTemplates::kPixelsPerUnit;
    if (width < kMinWidth)
        problems.push_back(map.file + ": " + end->path + ": the boss lane's end lies " + std::to_string(width) +
                           " units right of its start; it must lie at least " + std::to_string(kMinWidth) +
                           " units to the right (the boss walks left to right)");
    return problems;
}

void BossLane::CheckLayouts(const std::filesystem::path& assetsDir) {
    MapTemplates::CheckEveryLayout(assetsDir, [](const engine::TiledMap& map) { return Check(map); });
}

}  // namespace game
