/*
 * Checks the way from map files to a playable scene: which layout a stage gets, what the data
 * check refuses, and what the built scene looks like and does. The rule tests write small maps to
 * a temporary folder or parse them from text and read the resulting messages. The scene tests load
 * the real layouts, move the farmer by setting his position or through the joystick, run some
 * frames and look at the outcome. Game state and data tables are static, so tests that build a
 * scene set them before loading and clear them at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"
#include "engine/io/TiledMap.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/core/GameManager.h"
#include "game/economy/QuestStage.h"
#include "game/economy/UnlockBridge.h"
#include "game/economy/UnlockFollowLevel.h"
#include "game/harvest/FruitGenerator.h"
#include "game/player/ArrowDirection.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialChat.h"
#include "game/templates/GameplayTemplate.h"
#include "game/templates/MapTemplates.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace game;

TEST(MapRuleTest, FirstStagesInOrderThenTheRepeatListOverAndOver) {
    MapRule rule = MapRule::Load();
    ASSERT_GE(rule.layouts.size(), 6u);
    EXPECT_EQ(rule.LayoutOf(0), "Map0");
    EXPECT_EQ(rule.LayoutOf(5), "Map5");
    std::vector<std::string> later;
    // Covers two full rounds of the repeat list from stage 6 on. With a list of three these are
    // stages 6 to 11, and later[0] must equal later[3].
    for (int s = 6; s < 6 + 2 * static_cast<int>(rule.repeat.size()); ++s) later.push_back(rule.LayoutOf(s));
    for (size_t i = 0; i < rule.repeat.size(); ++i) EXPECT_EQ(later[i], later[i + rule.repeat.size()]);
    // Far along the sequence, one list length back must still give the same layout, which catches
    // a drift that the first two rounds would not show.
    EXPECT_EQ(rule.LayoutOf(1000), rule.LayoutOf(1000 - static_cast<int>(rule.repeat.size())));
    // The shipped assets must pass the whole check; the faulty maps in the tests below are
    // measured against that.
    EXPECT_TRUE(MapTemplates::Check(engine::AssetPaths::Root()).empty());
}

TEST(MapRuleTest, ALayoutNameThatIsAPathElsewhereIsRefused) {
    // One name climbs out at once, one is absolute, and one begins with a harmless folder and
    // climbs out afterwards, so looking at the first characters alone would miss it.
    for (const char* name : {"../../secret", "/etc/Map0", "maps/../../x"}) {
        engine::test::TempDir dir;
        dir.Write("maps.json", std::string(R"({"layouts": [")") + name + R"("], "firstStages": [0], "repeat": [0]})");
        EXPECT_THROW(MapRule::LoadFrom(dir.Path()), engine::DataError) << name;
    }
}

// Inside one data check each layout is parsed once for every check that reads it; a file that fails
// is not kept, and nothing is kept once the check is over.
TEST(MapRuleTest, ALayoutIsParsedOncePerDataCheckAndNotKeptAfterIt) {
    engine::test::TempDir dir;
    dir.Write("data/maps.json", R"({"layouts": ["Map0"], "firstStages": [0], "repeat": [0]})");
    // Copying a file does not create its parent folder, so the folder has to exist first.
    std::filesystem::create_directories(dir.Path() / "maps");
    std::filesystem::copy_file(engine::AssetPaths::Root() / "maps" / "Map0.tmj", dir.Path() / "maps" / "Map0.tmj");
    {
        // Parsed layouts are kept for as long as this object lives. The inner braces end its life
        // before the third check, which therefore has to read the broken file.
        MapTemplates::ParseOnce once;
        EXPECT_TRUE(MapTemplates::Check(dir.Path()).empty());
        // A lone brace is not valid JSON, so any fresh read of the layout would give a problem.
        // The empty result that follows proves the earlier parse was used.
        dir.Write("maps/Map0.tmj", "{");
        EXPECT_TRUE(MapTemplates::Check(dir.Path()).empty()) << "the layout read earlier in this check";
    }
    EXPECT_EQ(MapTemplates::Check(dir.Path()).size(), 1u) << "the check over, the file is read anew";
    MapTemplates::ParseOnce again;
    EXPECT_EQ(MapTemplates::Check(dir.Path()).size(), 1u);
    EXPECT_EQ(MapTemplates::Check(dir.Path()).size(), 1u) << "a failed parse is not kept";
}

// What a map asks to build is bounded: ground pieces, fields and what they grow. Each is named by
// its object; the shipped maps pass (above).
TEST(MapRuleTest, WhatAMapAsksToBuildIsBounded) {
    auto problems = [](const std::string& objects) {
        // The map is parsed from text under a made-up file name, and that name is what the
        // messages begin with. The problems are joined into one string so a case can search them
        // together.
        auto map = engine::TiledMap::Read(engine::JsonFile::Parse(
            R"({"width": 40, "height": 40, "tilewidth": 32, "tileheight": 32, "layers": [{"type": "objectgroup",
                "name": "a", "objects": [)" +
                objects + "]}]}",
            "maps/Big.tmj"));
        std::string all;
        for (const auto& p : MapTemplates::CheckCosts(map)) all += p + "\n";
        return all;
    };
    // Joins n copies with commas and puts none before the first, since JSON allows no stray comma
    // in a list.
    auto repeat = [](int n, const std::string& object) {
        std::string out;
        for (int k = 0; k < n; ++k) out += (k ? "," : "") + object;
        return out;
    };
    auto field = [](const std::string& properties) {
        return R"({"id": 1, "type": "field", "x": 0, "y": 0, "width": 64, "height": 64, "properties": [)" + properties +
               "]}";
    };
    auto prop = [](const char* name, int v) {
        return std::string(R"({"name": ")") + name + R"(", "type": "int", "value": )" + std::to_string(v) + "}";
    };
    // Tiles are 32 wide, so the first wall is 512 by 1 tiles and passes, while one water area is
    // 512 by 512 = 262144 and breaks the limit of 5000 at objects[0]. Thirty-three fields fail at
    // index 32, the first past the allowed 32. A 16 by 16 field grows 256: three make 768, the
    // fourth makes 1024 and passes 1000, so objects[3] is named. Three fields of 4 by 5 grow 60
    // and are fine.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"id": 1, "type": "wall", "x": 0, "y": 0, "width": 16384, "height": 32})", ""},
        {repeat(2, R"({"id": 1, "type": "water", "x": 0, "y": 0, "width": 16384, "height": 16384})"),
         "maps/Big.tmj: layers[0].objects[0]: the map's walls, water, paths and fields reach 5000 pieces here"},
        {field(prop("row", 17)), "maps/Big.tmj: layers[0].objects[0].properties.row: expected from 1 to 16, found 17"},
        {field(prop("col", 0)), "layers[0].objects[0].properties.col: expected from 1 to 16, found 0"},
        {field(prop("amount", 5000)), "layers[0].objects[0].properties.amount: expected from 0 to 1000"},
        {field(R"({"name": "spaceX", "type": "float", "value": 100})"), "properties.spaceX: expected from 0"},
        {repeat(33, field(prop("row", 1))), "layers[0].objects[32]: at most 32 fields in a map"},
        {repeat(4, field(prop("row", 16) + "," + prop("col", 16))),
         "layers[0].objects[3]: the map's fields grow more than 1000 crops and animals"},
        {repeat(3, field(prop("row", 4) + "," + prop("col", 5))), ""},
        {R"({"id": 1, "type": "zombieZone", "x": 0, "y": 0, "properties": [{"name": "spawnAmount", "type": "int",
             "value": 1000000}]})",
         "layers[0].objects[0].properties.spawnAmount: expected from 0 to 50, found 1000000"},
    };
    // An empty message means the map must give no problem at all. Otherwise the text need only
    // appear somewhere, so a case may raise further problems without failing.
    for (const auto& [objects, message] : cases) {
        std::string got = problems(objects);
        if (message.empty())
            EXPECT_EQ(got, "");
        else
            EXPECT_NE(got.find(message), std::string::npos) << got << "  wanted: " << message;
    }
}

// A decoration's or an area's picture is a name in art/: a path elsewhere is named by the check.
TEST(MapRuleTest, AnArtNameOutsideArtIsAnError) {
    // A climb from the start, an absolute path, and a climb hidden behind a real-looking folder.
    for (const char* art : {"../../../etc/hostname", "/etc/hostname", "crops/../../../x"}) {
        engine::test::TempDir dir;
        dir.Write("data/maps.json", R"({"layouts": ["Map0"], "firstStages": [0], "repeat": [0]})");
        dir.Write("maps/Map0.tmj", std::string(R"({"width": 4, "height": 4, "tilewidth": 32, "tileheight": 32,
            "layers": [{"type": "objectgroup", "name": "a", "objects": [{"id": 1, "type": "decoration", "x": 0,
            "y": 0, "properties": [{"name": "art", "type": "string", "value": ")") +
                                       art + R"("}]}]}]})");
        auto problems = MapTemplates::Check(dir.Path());
        // Stops here if the count is wrong, because the next line reads the first problem.
        ASSERT_EQ(problems.size(), 1u) << art;
        EXPECT_NE(problems[0].find("Map0.tmj: layers[0].objects[0].properties.art: a picture's name in art/"),
                  std::string::npos)
            << problems[0];
    }
}

TEST(MapTemplatesTest, EveryLayoutBuildsThePlayersPlacesAndWalls) {
    for (int stage = 0; stage < 6; ++stage) {
        testing_world::TestWorld w;
        engine::RenderSystem::Install(w.engine);
        // The two texts are fixed here so the building names compared further down don't hang on
        // the translation files.
        testing_world::UseEnglish(w.engine, {{"Building/Shop", "Shop"}, {"Building/Factory", "Factory"}});
        testing_world::LoadGameplayAt(w, stage);
        auto* context = GameplayContext::Current();
        ASSERT_NE(context, nullptr);
        auto* player = context->player.Get();
        ASSERT_NE(player, nullptr);
        EXPECT_NE(context->exit.Get(), nullptr) << stage;
        // In a fresh stage the exit is present but switched off, with the closed gate standing for
        // it; finishing the quests swaps them.
        EXPECT_FALSE(context->exit->activeSelf()) << stage;
        EXPECT_NE(context->exitClosed.Get(), nullptr) << stage;
        EXPECT_TRUE(context->arrowMap && context->arrowHarvest && context->arrowQuest && context->arrowSell) << stage;
        // The farmer starts on the map, inside its fence, and cannot walk out of it.
        engine::Vec3 start = player->transform().position();
        EXPECT_LT(std::abs(start.x), 18);
        EXPECT_LT(std::abs(start.y), 26);
        auto* joystick = player->GetComponent<JoytickController>();
        // The stick is pushed straight down and held for eight seconds, time enough to reach the
        // bottom edge, so the check after it tests the fence and not the length of the walk.
        joystick->OnMoveJoy({0, -1});
        w.RunSeconds(8);
        EXPECT_GT(player->transform().position().y, -26) << "walked through the bottom fence on stage " << stage;
        // Every bridge shows what is paid of its price, every faded building its name.
        for (auto* bridge : w.engine.FindAll<UnlockBridge>()) {
            ASSERT_NE(bridge->textUnlock.Get(), nullptr) << stage;
            // Nothing has been paid in a new game, so the text begins with 0: a bridge asking 20
            // wood would read 0/20.
            EXPECT_EQ(bridge->textUnlock->text, "0/" + std::to_string(bridge->requiredWood)) << stage;
            EXPECT_TRUE(bridge->textUnlock->gameObject().activeInHierarchy()) << stage;
        }
        for (auto* lock : w.engine.FindAll<UnlockFollowLevel>()) {
            ASSERT_NE(lock->textName.Get(), nullptr) << stage;
            EXPECT_EQ(lock->textName->text, lock->name == "shop" ? "Shop" : "Factory") << stage;
            // A locked building's name is dimmed to kLockedAlpha and an open one's is drawn in
            // full, so both cases are covered whatever the stage unlocks.
            EXPECT_EQ(lock->textName->color.a, lock->IsLocked() ? UnlockFollowLevel::kLockedAlpha : 1) << stage;
        }
        // A field shows its bed only when the stage grows something in it.
        for (auto* field : w.engine.FindAll<FruitGenerator>(true)) {
            ASSERT_NE(field->bed.Get(), nullptr);
            // A negative fruit id marks a slot the stage grows nothing in, and its bed must be
            // hidden. Id 0 is a real crop, so the test is >= 0 and not > 0.
            EXPECT_EQ(field->bed->activeSelf(), player->idFruit[field->fruitId] >= 0)
                << "stage " << stage << " slot " << field->fruitId;
        }
        DataGame::ClearTables();
    }
}

TEST(TutorialTest, ANewGameGuidesToTheFieldWithTheBubbleThenLetsGoAfterTheFirstCut) {
    testing_world::TestWorld w;
    DataGame::ClearTables();
    // The scene is wired by hand here. The tables are loaded and the text service and the template
    // registered before LoadSceneNow, because building the scene reads them.
    auto* data = w.engine.CreateObject("DataGame")->AddComponent<DataGame>();
    DataGameLoader::Load(*data);
    auto texts = std::make_shared<engine::Localization>();
    texts->Load(engine::AssetPaths::Resolve("i18n"));
    w.engine.SetService<engine::Localization>(texts);
    engine::RenderSystem::Install(w.engine);
    GameplayTemplate::Register(w.engine);
    w.engine.RegisterScene("GamePlay", [](engine::Engine& e) { GameplayTemplate::Build(e); });
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    auto* player = GameplayContext::CurrentPlayer();
    ASSERT_NE(player, nullptr);
    auto* bubble = player->chatTutorial.Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->activeInHierarchy());
    // Compared with what the text service returns for the key, so rewording the translation does
    // not break the test.
    EXPECT_EQ(bubble->GetComponent<TutorialChat>()->textChat->text, texts->GetText("Notification/Tutorial_Harvest"));
    auto* arrow = player->arrowDirection.Get();
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    // Pointing at the field, which the map placed.
    EXPECT_EQ(arrow->Target(), GameplayContext::Current()->arrowHarvest.Get());
    // Two empty targets would also compare equal in the check above, so the target must be shown
    // to exist.
    EXPECT_NE(arrow->Target(), nullptr);
    // Ending the harvest step moves the tutorial from 0 to 1 and must hide the bubble and the
    // arrow together.
    player->EndTutorialThuHoach();
    EXPECT_EQ(GameManager::tutorial, 1);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    // Later, sent on to the shop below the board: standing under the board, the bubble over his
    // head fades so the board's rows stay readable.
    GameManager::tutorial = 2;
    GameManager::totalFruit = {4, 0, 0};
    w.RunFrames(1);
    auto* chat = bubble->GetComponent<TutorialChat>();
    auto* board = GameplayContext::Current()->board.Get();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(bubble->activeSelf());
    EXPECT_EQ(chat->back->color.a, 1);
    // Four units under the board puts the bubble over its rows, so the back and the text must both
    // fade. Twelve units under, further down, it is clear of them and must return to full
    // strength.
    player->transform().SetPosition(board->transform().position() - engine::Vec3{0, 4, 0});
    w.RunFrames(2);
    EXPECT_FALSE(chat->below());
    EXPECT_EQ(chat->back->color.a, TutorialChat::kFadedAlpha);
    EXPECT_EQ(chat->textChat->color.a, TutorialChat::kFadedAlpha);
    player->transform().SetPosition(board->transform().position() - engine::Vec3{0, 12, 0});
    w.RunFrames(2);
    EXPECT_EQ(chat->back->color.a, 1);
    DataGame::ClearTables();
}

namespace {
// Whether `a` is drawn after (over) `b`: by sorting layer, then order, then depth, nearer last.
bool DrawsOver(const engine::Drawable& a, const engine::Drawable& b) {
    int la = engine::SortingLayers::Order(a.sortingLayer), lb = engine::SortingLayers::Order(b.sortingLayer);
    if (la != lb) return la > lb;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Smaller z is nearer. On a full tie the result is false both ways round, so a tie fails
    // whichever of the two a test expects on top.
    return a.transform().position().z < b.transform().position().z;
}
}  // namespace

// Things that stand on the ground are drawn by where their feet are: the farmer is hidden by a flower,
// a tree's crown, the quest board or a building when he stands behind it, and drawn over it when he
// stands in front. A building's feet are its shadow, a little above its picture's bottom.
TEST(DrawOrderTest, TheFarmerAgainstAFlowerATreeAndTheBuildingsGoesByTheirFeet) {
    testing_world::TestWorld w;
    testing_world::LoadGameplayAt(w, 0);
    auto* player = GameplayContext::CurrentPlayer();
    ASSERT_NE(player, nullptr);
    auto* farmer = player->gameObject().GetComponentInChildren<engine::SkeletonAnimation>();
    // Gives the first sprite whose image path starts with the prefix, so "art/trees/" accepts
    // whichever tree the map holds. A null result is caught by the assertion below before anything
    // is read from it.
    auto find = [&](const std::string& prefix) -> const engine::SpriteRenderer* {
        for (auto* s : w.engine.FindAll<engine::SpriteRenderer>())
            if (s->sprite.image.str().rfind(prefix, 0) == 0) return s;
        return nullptr;
    };
    const engine::SpriteRenderer* flower = find("art/ground/flowers.svg");
    const engine::SpriteRenderer* tree = find("art/trees/");
    const engine::SpriteRenderer* board = find("art/buildings/quest_board.svg");
    const engine::SpriteRenderer* stall = find("art/buildings/sell_shop.svg");
    const engine::SpriteRenderer* hut = find("art/buildings/upgrade_hut.svg");
    ASSERT_TRUE(farmer && flower && tree && board && stall && hut);
    struct Case {
        const engine::SpriteRenderer* thing;
        float feet;  // below the picture's centre
        const char* name;
    };
    // The picture's bottom lies half its height below the centre. Using 0.46 puts the feet
    // slightly above that, so a building 5 high has them 2.3 below its centre.
    auto base = [](const engine::SpriteRenderer* s) { return s->sprite.size.y * 0.46f; };
    // Each thing is tried from both sides of its feet line. A flower at y 10 has its feet at 9.4,
    // so the farmer at 9.1 stands in front and must cover it, and at 9.7 stands behind and must be
    // covered. The tree's feet are 0.425 * 2.2 = 0.935 below its centre.
    for (const Case& c :
         {Case{flower, 0.6f, "flower"}, Case{tree, 0.425f * 2.2f, "tree"}, Case{board, base(board), "quest board"},
          Case{stall, base(stall), "sell stall"}, Case{hut, base(hut), "upgrade hut"}}) {
        engine::Vec3 at = c.thing->transform().position();
        float feet = at.y - c.feet;
        player->transform().SetPosition({at.x + 0.2f, feet - 0.3f, 0});
        // The move takes effect on the drawing order as frames run, so the order is read after
        // them and not straight after SetPosition.
        w.RunFrames(2);
        EXPECT_TRUE(DrawsOver(*farmer, *c.thing)) << "in front of the " << c.name;
        player->transform().SetPosition({at.x + 0.2f, feet + 0.3f, 0});
        w.RunFrames(2);
        EXPECT_TRUE(DrawsOver(*c.thing, *farmer)) << "behind the " << c.name;
    }
    // The board's rows stay on its face.
    auto* quest = GameplayContext::Current()->board.Get();
    ASSERT_NE(quest, nullptr);
    // The icons lie on the board at its own place, so they must win over its picture by layer,
    // order or depth.
    for (auto& icon : quest->spriteQuest) EXPECT_TRUE(DrawsOver(*icon, *board));
    DataGame::ClearTables();
}

// The closed gate is a gate: walking at it from the farm's side, the farmer stops at its bars; once
// the quests are done (delivered at the board) he walks on into the exit where it stood.
TEST(ExitGateTest, TheClosedGateStopsTheFarmerUntilTheQuestsOpenIt) {
    for (int stage : {0, 4}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        testing_world::TestWorld w;
        GameManager::tutorial = 3;
        // The gate of stage 4 lies beyond its bridge: paid, so the way up to the gate is open.
        GameManager::isUnlockBridge = stage == 4 ? 1 : 0;
        testing_world::PrepareGameplayScreen(w);
        GameManager::stage = stage;
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(2);
        auto* context = GameplayContext::Current();
        auto* player = context->player.Get();
        ASSERT_TRUE(player && context->exit && context->exitClosed);
        engine::Vec3 closed = context->exitClosed->transform().position();
        // The gate may be at the top or the bottom of a map. The sign points from the closed gate
        // to the exit, and multiplying by it lets one set of checks serve both directions.
        float way = context->exit->transform().position().y > closed.y ? 1.0f : -1.0f;
        auto* bars = context->exitClosed->GetComponent<engine::BoxCollider>();
        ASSERT_NE(bars, nullptr);
        // Half the height of the bars, the distance from the gate's centre to the face the farmer
        // meets.
        const float reach = bars->size().y / 2;
        auto walkAtTheGate = [&] {
            // He starts 2.5 units short of the bars on the farm's side. With the gate at y 20, way
            // 1 and reach 1 that is y 16.5. The result is his distance past the gate's centre:
            // -3.5 at the start, below -1 while the bars hold him, above 0 once he is through.
            player->transform().SetPosition(closed - engine::Vec3{0, way * (reach + 2.5f), 0});
            w.RunFrames(2);
            player->GetComponent<JoytickController>()->OnMoveJoy({0, way});
            w.RunSeconds(1.5);
            // The stick is let go, or he would keep walking while the quests are filled in and the
            // second walk is set up.
            player->GetComponent<JoytickController>()->OnStopPlayer();
            return way * (player->transform().position().y - closed.y);
        };
        EXPECT_LT(walkAtTheGate(), -reach) << "walked into the closed gate";
        // Every row delivered: the board's stage check opens the exit.
        const auto& rows = DataGame::QuestsOfStage(stage);
        ASSERT_FALSE(rows.empty());
        // Each row gets exactly the amount it asks for, which counts as delivered. Standing at the
        // board for a few frames then runs the check that opens the exit.
        for (size_t i = 0; i < rows.size(); ++i) GameManager::numberQuest[i] = rows[i].amountRequired;
        player->transform().SetPosition(context->board->transform().position());
        w.RunFrames(3);
        ASSERT_TRUE(context->exit->activeSelf());
        EXPECT_GT(walkAtTheGate(), 0) << "stopped where the closed gate stood";
        DataGame::ClearTables();
        // The stage, tutorial, bridge and quest counts are static and would otherwise carry over
        // into the next round and into later tests.
        GameManager::ResetToDefaults();
    }
}
