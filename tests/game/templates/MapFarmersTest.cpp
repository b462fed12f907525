/*
 * Checks that the farmers and their walking routes in the map files reach the built scene, and
 * that faulty routes are reported by name. The first test loads six stages and compares the
 * scene's route transforms with points read straight from the layout file, so the two sides come
 * by separate paths. The second writes two small maps to a temporary folder, one good and one with
 * four faults, and matches the messages of MapTemplates::Check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/TiledMap.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/core/GameManager.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/player/PlayerController.h"
#include "game/templates/GameplayTemplate.h"
#include "game/templates/MapTemplates.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {
// The route points of one farmer in a layout file, in walking order.
std::vector<engine::Vec3> RouteInFile(int stage, const std::string& name, engine::GameObject& root) {
    // The stage goes through the same map rule as the game, so a change to which layout a stage
    // uses is followed here without an edit.
    auto map = engine::TiledMap::Load(engine::AssetPaths::Resolve("maps/" + MapRule::Load().LayoutOf(stage) + ".tmj"));
    // The placement turns map coordinates into world positions, which makes the points comparable
    // with transforms in the scene.
    MapPlacement place{root, map};
    std::vector<std::pair<int, engine::Vec3>> points;
    for (const auto& layer : map.layers)
        for (const auto& o : layer.objects)
            if (o.className == "routePoint" && o.name == name)
                points.emplace_back(o.properties.RequireInt("order"), place.Centre(o));
    // Objects may stand in the file in another order than the farmer walks them, so the order
    // property decides. Points with orders 2, 0, 1 come out as 0, 1, 2.
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<engine::Vec3> out;
    for (auto& p : points) out.push_back(p.second);
    return out;
}

std::vector<engine::Vec3> Positions(const std::vector<engine::Handle<engine::Transform>>& route) {
    std::vector<engine::Vec3> out;
    // A dead handle becomes a point far off the map, so the comparison fails on that entry instead
    // of crashing or shortening the list.
    for (auto& t : route) out.push_back(t.Get() ? t->position() : engine::Vec3{-999, -999, 0});
    return out;
}

// A template because the shop and quest farmers are separate classes that share these field names.
// A failed ASSERT leaves this helper but not the calling test, which goes on with its next check.
template <class F>
void ExpectFarmer(F* farmer, const char* tag, engine::GameObject* marker, int stage) {
    ASSERT_NE(farmer, nullptr) << tag << " on stage " << stage;
    EXPECT_EQ(farmer->gameObject().tag(), tag);
    auto* box = farmer->box.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_TRUE(box->HasFixtures());
    auto* figure = farmer->skeletonFarmer.Get();
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->IsValid());
    // The figure must hang directly under its own farmer; otherwise it would stay behind when the
    // farmer moves.
    EXPECT_EQ(&figure->transform().parent()->gameObject(), &farmer->gameObject());
    EXPECT_TRUE(figure->HasAnimation("Move_Bao") && figure->HasAnimation("Idle"));
    EXPECT_EQ(figure->CurrentAnimationName(), "Idle");
    // The remembered position must equal the place the map gave him, so it has to be taken after
    // he is put there.
    EXPECT_EQ(farmer->posSke, farmer->transform().position());
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_GT(farmer->speed, 0);
}
}  // namespace

TEST(MapFarmersTest, EveryLayoutStandsBothFarmersAtTheirSpotsWithTheirRoutes) {
    for (int stage = 0; stage < 6; ++stage) {
        SCOPED_TRACE(stage);
        testing_world::TestWorld w;
        testing_world::LoadGameplayAt(w, stage);
        auto* player = GameplayContext::CurrentPlayer();
        ASSERT_NE(player, nullptr);
        auto shops = w.engine.FindAll<FarmerShop>();
        auto quests = w.engine.FindAll<FarmerQuest>();
        // The size checks guard the [0] accesses below: a map with no farmer ends the test here
        // rather than reading an empty vector.
        ASSERT_EQ(shops.size(), 1u);
        ASSERT_EQ(quests.size(), 1u);
        ExpectFarmer(shops[0], "ShopFarmer", shops[0]->pointShop.Get(), stage);
        ExpectFarmer(quests[0], "QuestFarmer", quests[0]->pointQuest.Get(), stage);
        EXPECT_FALSE(quests[0]->textQuest.empty());
        // The routes are the map's points, in their order, however many (up to three) it gives.
        auto shopRoute = RouteInFile(stage, "shop", shops[0]->gameObject());
        auto questRoute = RouteInFile(stage, "quest", quests[0]->gameObject());
        ASSERT_GE(shopRoute.size(), 1u);
        ASSERT_LE(shopRoute.size(), 3u);
        EXPECT_EQ(Positions(GameplayContext::Current()->routeShop), shopRoute);
        EXPECT_EQ(Positions(GameplayContext::Current()->routeQuest), questRoute);
        // The tables are static and outlive this round's world, so they are emptied before the
        // next stage loads.
        DataGame::ClearTables();
    }
}

TEST(MapFarmersTest, TheCheckNamesAMapWhoseFarmerHasNoRoute) {
    engine::test::TempDir assets;
    assets.Write("data/maps.json", R"({"layouts": ["Good", "Bad"], "firstStages": [0, 1], "repeat": [0]})");
    // Builds one point object of the map's JSON; tag and order below produce the single property
    // each object carries, and map wraps the objects into one layer.
    auto object = [](const std::string& cls, const std::string& name, const std::string& props) {
        return R"({"id": 1, "name": ")" + name + R"(", "type": ")" + cls +
               R"(", "x": 64, "y": 64, "width": 0, "height": 0, "rotation": 0, "visible": true, "point": true,
               "properties": [)" +
               props + "]}";
    };
    auto tag = [](const std::string& t) { return R"({"name": "tag", "type": "string", "value": ")" + t + R"("})"; };
    auto order = [](int n) { return R"({"name": "order", "type": "int", "value": )" + std::to_string(n) + "}"; };
    auto map = [](std::vector<std::string> objects) {
        std::string list;
        for (auto& o : objects) list += (list.empty() ? "" : ",") + o;
        return R"({"type": "map", "orientation": "orthogonal", "width": 10, "height": 10, "tilewidth": 32,
                  "tileheight": 32, "infinite": false, "tilesets": [], "layers": [{"id": 1, "name": "Objects",
                  "type": "objectgroup", "visible": true, "x": 0, "y": 0, "objects": [)" +
               list + "]}]}";
    };
    // Orders run from 0 to 2, so a quest route with its one point at order 2 is at the upper edge
    // and still accepted.
    assets.Write(
        "maps/Good.tmj",
        map({object("farmer", "ShopFarmer", tag("ShopFarmer")), object("farmer", "QuestFarmer", tag("QuestFarmer")),
             object("routePoint", "shop", order(0)), object("routePoint", "quest", order(2))}));
    // Four faults: shop order 0 appears twice, quest order 3 is past the last allowed 2, that
    // leaves the quest farmer without a usable point, and "market" belongs to no farmer.
    assets.Write(
        "maps/Bad.tmj",
        map({object("farmer", "ShopFarmer", tag("ShopFarmer")), object("farmer", "QuestFarmer", tag("QuestFarmer")),
             object("routePoint", "shop", order(0)), object("routePoint", "shop", order(0)),
             object("routePoint", "quest", order(3)), object("routePoint", "market", order(1))}));
    std::vector<std::string> problems = MapTemplates::Check(assets.Path());
    // Counts the messages holding both texts, so a fault reported twice fails as surely as one not
    // reported.
    auto mentions = [&](const std::string& a, const std::string& b) {
        return std::count_if(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(a) != std::string::npos && p.find(b) != std::string::npos;
        });
    };
    EXPECT_EQ(mentions("Bad.tmj", "\"QuestFarmer\" has no route"), 1);
    EXPECT_EQ(mentions("Bad.tmj", "order 0 twice"), 1);
    EXPECT_EQ(mentions("Bad.tmj", "order 3 is outside"), 1);
    EXPECT_EQ(mentions("Bad.tmj", "\"market\""), 1);
    EXPECT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
    // An empty text is found in any string, so this counts each message that names Good.tmj at
    // all.
    EXPECT_EQ(mentions("Good.tmj", ""), 0);
}
