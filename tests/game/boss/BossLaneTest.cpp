/*
 * Checks lane and zone markers on small maps built in memory, then on the shipped data, and
 * finally plays the layouts of stages 1 to 5 with a boss in them. Marker and MapOf produce the
 * map, and the Check functions answer with a list of problem texts, empty for a good map. The
 * played test depends on order: tables, static flags and stage are set before the scene loads, and
 * the countdown is shortened only once the scene has been examined.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "engine/io/TiledMap.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSystem.h"
#include "game/boss/BossController.h"
#include "game/boss/BossLane.h"
#include "game/boss/BossTuning.h"
#include "game/boss/CreateBossController.h"
#include "game/boss/PointBossMove.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/core/GameManager.h"
#include "game/harvest/FruitController.h"
#include "game/player/MoveController.h"
#include "game/player/PlayerController.h"
#include "game/templates/GameplayTemplate.h"
#include "game/wiring/GameplayContext.h"
#include "game/zombie/SpawnZombie.h"
#include "game/zombie/ZombieController.h"
#include "game/zombie/ZombieZone.h"
#include "tests/support/DataErrorOf.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {

// Wraps the objects as the single object layer of a map of 10 by 10 tiles, each 32 pixels wide and
// high.
engine::TiledMap MapOf(const nlohmann::json& objects) {
    nlohmann::json doc = {
        {"width", 10},
        {"height", 10},
        {"tilewidth", 32},
        {"tileheight", 32},
        {"orientation", "orthogonal"},
        {"layers", {{{"id", 1}, {"name", "Objects"}, {"type", "objectgroup"}, {"objects", objects}}}}};
    auto shared = std::make_shared<const nlohmann::json>(doc);
    engine::TiledMap map = engine::TiledMap::Read(engine::JsonReader(shared, "test.tmj"));
    return map;
}

// Position and size are given in tiles and stored in pixels, so x = 9 becomes 288.
nlohmann::json Marker(const std::string& cls, const std::string& name, float x, float y, float w = 0, float h = 0,
                      const std::string& kind = "") {
    nlohmann::json o = {{"id", 1},     {"name", name},    {"type", cls},     {"x", x * 32},
                        {"y", y * 32}, {"width", w * 32}, {"height", h * 32}};
    // Only a marker with neither width nor height is a point; one side above zero keeps it an
    // area.
    if (w == 0 && h == 0) o["point"] = true;
    // With an empty kind the property is left out altogether, which is how a zone without a kind
    // is made.
    if (!kind.empty()) o["properties"] = {{{"name", "kind"}, {"type", "string"}, {"value", kind}}};
    return o;
}

}  // namespace

TEST(BossLaneTest, ALaneIsAStartAndAnEndMarkerWithTheEndWellToTheRight) {
    struct Case {
        const char* name;
        nlohmann::json objects;
        const char* problem;  // empty: none
    };
    // The good lane runs from x = 1 to x = 9, 8 tiles to the right; the reversed one gives -8 and
    // falls under the minimum of 4. A single marker needs json::array spelled out, since braces
    // round one json value may copy it instead of making a list.
    for (const Case& c : {
             Case{"no lane at all", nlohmann::json::array(), ""},
             Case{"a good lane", {Marker("bossLane", "start", 1, 5), Marker("bossLane", "end", 9, 4)}, ""},
             Case{"right to left", {Marker("bossLane", "start", 9, 5), Marker("bossLane", "end", 1, 4)}, "at least 4"},
             Case{"no end", nlohmann::json::array({Marker("bossLane", "start", 1, 5)}), "no \"end\" marker"},
             Case{"a marker of old",
                  {Marker("bossLane", "start", 1, 5), Marker("bossLane", "centre1", 3, 4)},
                  "not \"centre1\""},
             Case{"twice", {Marker("bossLane", "start", 1, 5), Marker("bossLane", "start", 2, 5)}, "a second"},
         }) {
        SCOPED_TRACE(c.name);
        auto problems = BossLane::Check(MapOf(c.objects));
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            // Stops the test here, because front() on an empty list is undefined.
            ASSERT_FALSE(problems.empty());
            // Looks for a fragment in the first problem only, so the rest of the wording may
            // change freely.
            EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
        }
    }
}

TEST(BossLaneTest, AZoneNeedsAKindAndAnArea) {
    EXPECT_TRUE(
        ZombieZone::Check(MapOf(nlohmann::json::array({Marker("zombieZone", "Z", 1, 1, 4, 3, "gold")}))).empty());
    // Zone Y has neither a kind nor an area, yet the two zones together must give exactly two
    // problems.
    auto bad = ZombieZone::Check(MapOf(
        nlohmann::json::array({Marker("zombieZone", "Z", 1, 1, 4, 3, "silver"), Marker("zombieZone", "Y", 1, 1)})));
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_NE(bad[0].find("not \"silver\""), std::string::npos);
}

TEST(BossLaneTest, TheShippedDataHasASkeletonForEveryBossAndGoodLanesAndZones) {
    std::filesystem::path root = engine::AssetPaths::Root();
    EXPECT_NO_THROW(BossLane::CheckLayouts(root));
    EXPECT_NO_THROW(ZombieZone::CheckLayouts(root));
    EXPECT_NO_THROW(BossTuning::CheckedFrom(root / "data"));
    // Later bosses come back in the first ones' looks, stronger: six looks at least.
    DataGame tables;
    DataGameLoader::LoadFrom(root / "data", tables);
    std::set<std::string> distinct;
    // The set keeps one entry per skeleton, so bosses that share a look count once.
    for (const auto& boss : tables.dataBoss) distinct.insert(BossTuning::SkeletonOf(boss->name));
    EXPECT_GE(distinct.size(), 6u);
}

// Every layout from the second stage on: its lane and zones stand, zombies roam, and a boss that
// nobody touches walks the lane and is gone in the designers' 20 to 30 seconds, give or take the
// luck of its route.
TEST(BossLaneTest, OnEveryLayoutABossComesWalksItsLaneAndEscapes) {
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // Each stage gets its own world, but the game's statics carry over from the stage before
        // and are set again below.
        testing_world::TestWorld w(stage);
        engine::RenderSystem::Install(w.engine);
        // The designers' tables first, as the first scene of a run leaves them.
        DataGame::ClearTables();
        DataGameLoader::Load(*w.engine.CreateObject("DataGame")->AddComponent<DataGame>());
        w.RunFrames(1);
        GameManager::isFirstBoss = false;
        // Far longer than the checks below take, so no boss turns up until the test shortens it.
        CreateBossController::timeCountDown = 1000;
        GameplayTemplate::Register(w.engine);
        w.engine.RegisterScene("GamePlay", [](engine::Engine& e) { GameplayTemplate::Build(e); });
        GameManager::stage = stage;
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(2);
        GameplayContext* context = GameplayContext::Current();
        ASSERT_NE(context, nullptr);
        ASSERT_EQ(context->bossLanes.size(), 1u);
        EXPECT_EQ(context->zombieZones.size(), 2u);
        auto zombies = w.engine.FindAll<ZombieController>();
        EXPECT_GE(zombies.size(), 2u);
        int gems = 0;
        // Adds the flags up as 0 or 1: exactly one zombie on the layout gives gems.
        for (auto* z : zombies) gems += z->isGem;
        EXPECT_EQ(gems, 1);

        // Out of the way of the lane, so nothing cuts the boss.
        auto* player = GameplayContext::CurrentPlayer();
        ASSERT_NE(player, nullptr);
        auto* lane = w.engine.FindFirst<PointBossMove>();
        ASSERT_NE(lane, nullptr);
        engine::Vec3 s = lane->pointStart->position(), e = lane->pointEnd->position();
        EXPECT_GE(e.x - s.x, 12);
        // Three units left of the lane's start and eight above it.
        player->transform().SetPosition({s.x - 3, s.y + 8, 0});

        // Runs out after half a second, within the 0.6 seconds run below.
        CreateBossController::timeCountDown = 0.5f;
        // Above zero, so it is kept when the boss comes, and still finding 5 at the end shows that
        // nothing hit it.
        BossController::currentHp = 5;
        w.RunSeconds(0.6);
        BossController* boss = w.engine.FindFirst<BossController>();
        ASSERT_NE(boss, nullptr);
        // The crops stand aside while it is about; zombies do not.
        for (auto* f : w.engine.FindAll<FruitController>()) {
            // Zombies are fruit controllers too and come up in the same search, so the cast sorts
            // them out.
            if (!dynamic_cast<ZombieController*>(f) && f->boxCollider.Get()) {
                EXPECT_FALSE(f->boxCollider->enabled());
            }
        }
        for (auto* z : w.engine.FindAll<ZombieController>()) EXPECT_TRUE(z->boxCollider->enabled());
        double t = 0;
        // The boss is looked up anew each frame because its pointer dies with it. The limit of 60
        // only ends the loop for a boss that never leaves; the check for less than 45 then fails.
        while (w.engine.FindFirst<BossController>() && t < 60) {
            w.RunFrames(1);
            t += w.kStep;
        }
        EXPECT_LT(t, 45);
        EXPECT_GT(t, 12);
        EXPECT_EQ(BossController::currentHp, 5);
        EXPECT_TRUE(FruitController::isBossDisappear);
        // The tables are static and would otherwise stay filled for whichever test runs next.
        DataGame::ClearTables();
    }
}
