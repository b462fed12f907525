// Every area tag, panel, map class, designer file and advert reward kind the game names must be
// registered by exactly one feature: a feature folder that forgets one fails here, not in play. The
// fixture feature of fixture/ joins them, to show a folder of its own is all a feature needs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/TiledMap.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/core/GameManager.h"
#include "game/delivery/SystemDelivery.h"
#include "game/player/ArrowDirection.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/services/PlacementKeys.h"
#include "game/templates/GameplayTemplate.h"
#include "game/templates/MapTemplates.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/kit/CentredPanel.h"
#include "game/ui/kit/KitPanel.h"
#include "game/ui/kit/SlidePanel.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"
#include "tests/game/wiring/fixture/DemoFeature.h"
#include "tests/game/wiring/fixture/DemoPanel.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {

// The areas the player reacts to.
const std::vector<std::string> kAreaTags = {"Sell",  "Upgrade", "ShopFarmer",       "QuestFarmer",
                                            "Quest", "Map",     "CompleteQuestMap", "Factory",
                                            "Shop",  "Booster", "BoosterSkin",      "Bridge"};

// The fixture feature joins the game's before any test here looks at them, as a feature folder's
// Register joins through the build's list.
[[maybe_unused]] const bool kDemoJoined = (demo_feature::DemoFeature::Register(), true);

// The reward kinds the advert requests ask for, and every placement name there is.
const std::vector<int> kRequestedRewardKinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
// Only membership is tested: a reward row naming a placement outside this set fails, while an
// entry here that no row uses goes unreported.
const std::set<std::string> kPlacements = {
    PlacementKeys::R_UpgradeBlade,  PlacementKeys::R_UpgradeCapacity, PlacementKeys::R_EvolveBlade,
    PlacementKeys::R_FarmerSell,    PlacementKeys::R_FarmerQuest,     PlacementKeys::R_Booster_Capacity,
    PlacementKeys::R_Booster_Blade, PlacementKeys::R_Booster_Speed,   PlacementKeys::R_UpgradeDelivery,
    PlacementKeys::R_Booster_Coin,  PlacementKeys::R_Bonus_Gem,       PlacementKeys::R_Booster_Skin,
    PlacementKeys::R_Booster_Pet,   PlacementKeys::R_Bonus_KillBoss,
};

// Loads each .tmj file lying directly in the maps folder; subfolders are not entered. Directory
// order is unspecified, so callers put map.file in their messages instead of relying on a
// position.
std::vector<engine::TiledMap> ShippedMaps() {
    std::vector<engine::TiledMap> maps;
    for (auto& entry : std::filesystem::directory_iterator(engine::AssetPaths::Resolve("maps")))
        if (entry.path().extension() == ".tmj") maps.push_back(engine::TiledMap::Load(entry.path()));
    // With no maps the loops in the callers would run zero times and pass without checking
    // anything.
    EXPECT_FALSE(maps.empty());
    return maps;
}

}  // namespace

// Checks both directions: first from the listed tags to the features that own them, then from the
// objects in the maps to the features.
TEST(FeatureWiring, EveryAreaTagHasOneActionAndEveryTagTheMapsUseIsKnown) {
    std::map<std::string, int> owners;
    for (const Feature& f : Features::All())
        for (const AreaAction& a : f.areas) {
            // Counted instead of put in a set, so that a tag claimed twice shows as 2, even when
            // one feature lists it twice.
            ++owners[a.tag];
            EXPECT_TRUE(a.touch) << a.tag << " of " << f.name;
        }
    // operator[] creates a missing entry as 0, so a tag no feature claims fails as 0 against 1.
    for (const std::string& tag : kAreaTags) EXPECT_EQ(owners[tag], 1) << tag;
    for (const engine::TiledMap& map : ShippedMaps())
        for (const engine::TiledLayer& layer : map.layers)
            for (const engine::TiledObject& o : layer.objects) {
                // Most layouts may hold untagged objects, which need no action. A tag that is
                // present but empty is still looked up.
                if (!o.properties.Has("tag")) continue;
                EXPECT_NE(Features::Area(o.properties.StringOr("tag", "")), nullptr)
                    << map.file << " " << o.path << " tag " << o.properties.StringOr("tag", "");
            }
}

namespace {
// The copies of a registered panel under the anchor its registration names, not on their way out.
std::vector<KitPanel*> ShowingCopies(UIGameplay& screen, const PanelTemplate& panel) {
    engine::Transform* anchor =
        panel.place == PanelPlace::Bottom ? screen.pointLowerCenter.Get() : screen.pointFixAll.Get();
    std::vector<KitPanel*> copies;
    if (!anchor) return copies;
    const std::string name = panel.path.substr(panel.path.rfind('/') + 1);
    for (engine::Transform* child : anchor->children())
        if (auto* p = child->gameObject().GetComponent<KitPanel>();
            p && !p->closing() && child->gameObject().name() == name)
            copies.push_back(p);
    return copies;
}
}  // namespace

TEST(FeatureWiring, EveryPanelIsRegisteredOnceAndItsOpenMakesItOnceOnTheScreen) {
    std::set<std::string> seen;
    for (const Feature& f : Features::All())
        for (const PanelTemplate& p : f.panels) {
            EXPECT_TRUE(seen.insert(p.path).second) << p.path << " registered twice";
            EXPECT_TRUE(p.build && p.open) << p.path;
        }
    EXPECT_TRUE(seen.count(demo_feature::DemoPanel::kPath));

    testing_world::TestWorld w;
    testing_world::LoadGameplayAt(w, 1);
    UIGameplay* screen = UIGame::Instance();
    ASSERT_NE(screen, nullptr);
    for (const Feature& f : Features::All())
        for (const PanelTemplate& p : f.panels) {
            SCOPED_TRACE(p.path);
            if (!p.open) continue;
            EXPECT_TRUE(w.engine.templates().Has(p.path));
            ASSERT_TRUE(ShowingCopies(*screen, p).empty());
            p.open(*screen);
            auto copies = ShowingCopies(*screen, p);
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(copies[0]->uiGameplay.Get(), screen);
            // A panel that slides up shows under the bottom anchor, a centred one over the whole screen.
            EXPECT_TRUE(dynamic_cast<SlidePanel*>(copies[0]) || dynamic_cast<CentredPanel*>(copies[0]));
            if (dynamic_cast<SlidePanel*>(copies[0])) {
                EXPECT_EQ(p.place, PanelPlace::Bottom);
            }
            if (dynamic_cast<CentredPanel*>(copies[0])) {
                EXPECT_EQ(p.place, PanelPlace::Middle);
            }
            // A second opening while it shows leaves the one there.
            p.open(*screen);
            EXPECT_EQ(ShowingCopies(*screen, p), copies);
        }
    w.RunFrames(1);
}

// A feature folder of its own is all a new panel needs: the screen opens it by its path, where its
// registration places it, with what its opener hands it, and --panel finds it by name.
TEST(FeatureWiring, TheFixtureFeaturesPanelOpensByPathWithItsArgument) {
    using demo_feature::DemoPanel;
    testing_world::TestWorld w;
    testing_world::LoadGameplayAt(w, 1);
    UIGameplay* screen = UIGame::Instance();
    ASSERT_NE(screen, nullptr);
    screen->OpenPanel<DemoPanel>(DemoPanel::kPath, [](DemoPanel& p) { p.SetCount(7); });
    auto* panel = w.engine.FindFirst<DemoPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->count, 7);
    EXPECT_EQ(panel->transform().parent(), screen->pointLowerCenter.Get());
    EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->anchoredPosition.y, SlidePanel::kHiddenY);
    w.RunSeconds(0.6);
    EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->anchoredPosition.y, SlidePanel::kShortY);

    EXPECT_EQ(app::PanelPath("systemDemo"), DemoPanel::kPath);
    panel->SlideOut();
    w.RunSeconds(0.3);
    ASSERT_EQ(w.engine.FindFirst<DemoPanel>(), nullptr);
    Features::Panel(DemoPanel::kPath)->open(*screen);
    panel = w.engine.FindFirst<DemoPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->count, DemoPanel::kPreviewCount);
}

TEST(FeatureWiring, APathNoFeatureRegistersOrAPanelOfAnotherClassIsReportedNotOpened) {
    using demo_feature::DemoPanel;
    testing_world::TestWorld w;
    testing_world::LoadGameplayAt(w, 1);
    UIGameplay* screen = UIGame::Instance();
    ASSERT_NE(screen, nullptr);
    // A template the engine has but no feature registers has no place on the screen.
    w.engine.templates().Register("UIGameplay/systemStray", &DemoPanel::Build);
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    bool handed = false;
    screen->OpenPanel("UIGameplay/systemStray", [&](engine::GameObject&) { handed = true; });
    EXPECT_FALSE(handed);
    EXPECT_EQ(w.engine.FindFirst<DemoPanel>(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("UIGameplay/systemStray"));

    // An opener expecting another class hands nothing over and says so; the panel still shows.
    engine::Log::Clear();
    screen->OpenPanel<SystemDelivery>(DemoPanel::kPath, [&](SystemDelivery&) { handed = true; });
    EXPECT_FALSE(handed);
    EXPECT_NE(w.engine.FindFirst<DemoPanel>(), nullptr);
    EXPECT_TRUE(engine::Log::Contains(DemoPanel::kPath));
    engine::Log::SetEcho(true);
}

// Unlike the tag test, nothing is filtered out: each object's class name is looked up, an empty
// one included.
TEST(FeatureWiring, EveryMapClassOfTheShippedLayoutsHasABuilder) {
    testing_world::TestWorld w;
    GameplayTemplate::Register(w.engine);
    for (const engine::TiledMap& map : ShippedMaps())
        for (const engine::TiledLayer& layer : map.layers)
            for (const engine::TiledObject& o : layer.objects)
                EXPECT_TRUE(MapTemplates::HasBuilder(o.className)) << map.file << " " << o.path << " " << o.className;
}

// Works from the loaders to the files and then from the files to the loaders, so neither a name
// without a file nor a file without a loader gets through.
TEST(FeatureWiring, EveryDesignerFileIsCheckedByALoaderAndEveryLoaderPasses) {
    std::filesystem::path data = engine::AssetPaths::Resolve("data");
    std::set<std::string> named;
    for (const Feature& f : Features::All())
        for (const TuningLoader& loader : f.tuning) {
            for (const std::string& file : loader.files) {
                // insert reports false for a name already in the set, which also covers one loader
                // listing the same file twice.
                EXPECT_TRUE(named.insert(file).second) << file << " read by two loaders";
                EXPECT_TRUE(std::filesystem::exists(data / file)) << f.name << " names " << file;
            }
            // Runs after the file checks, which do not stop the test, so a missing file is
            // reported by its name before the loader fails on it.
            EXPECT_NO_THROW(loader.load(data)) << f.name;
        }
    // Compares bare file names, so a loader has to list its file exactly as it is called in the
    // data folder, with the extension.
    for (auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_TRUE(named.count(entry.path().filename().string()))
            << entry.path().filename() << " is not checked by any feature's loader";
    }
}

TEST(FeatureWiring, EveryRequestedRewardKindHasOneRowWithKnownPlacementsAndASlot) {
    std::map<int, int> rows;
    for (const Feature& f : Features::All())
        for (const RewardKind& r : f.rewards) {
            int type = ToNumber(r.type);
            ++rows[type];
            EXPECT_FALSE(r.placements.empty()) << type;
            for (const std::string& p : r.placements) EXPECT_TRUE(kPlacements.count(p)) << type << " " << p;
        }
    for (int type : kRequestedRewardKinds) EXPECT_EQ(rows[type], 1) << "reward kind " << type;
    EXPECT_EQ(rows.size(), kRequestedRewardKinds.size());

    // Each kind's row is found by its kind and pays through a slot of its own: an asker of one kind
    // is never paid for another.
    struct Asker : engine::Component, AdsRewardReceiver {
        std::vector<int> paid;
        void VideoSuccess(AdsRewardType type) override { paid.push_back(ToNumber(type)); }
    };
    testing_world::TestWorld w;
    std::map<int, Asker*> askers;
    for (int type : kRequestedRewardKinds) {
        RewardKind* row = Features::Reward(static_cast<AdsRewardType>(type));
        ASSERT_NE(row, nullptr) << type;
        askers[type] = w.engine.CreateObject("Asker")->AddComponent<Asker>();
        row->slot.Set(*askers[type]);
    }
    for (int type : kRequestedRewardKinds)
        Features::Reward(static_cast<AdsRewardType>(type))->slot.Pay(static_cast<AdsRewardType>(type));
    for (auto& [type, asker] : askers) EXPECT_EQ(asker->paid, std::vector<int>{type}) << "reward kind " << type;
}

TEST(FeatureWiring, TheSceneIsWiredBeforeAnythingStarts) {
    // Every row already delivered: the player's own start opens the exit, which it can only do if the
    // map's exit is in the context by then, whatever order the starts run in.
    testing_world::TestWorld w;
    // The quest rows are the player's before the scene is built, as after the start screen.
    auto* data = w.engine.CreateObject("DataGame")->AddComponent<DataGame>();
    DataGameLoader::Load(*data);
    w.engine.KeepAcrossLoads(&data->gameObject());
    w.RunFrames(1);
    ASSERT_FALSE(DataGame::QuestsOfStage(1).empty());
    GameManager::stage = 1;
    GameManager::numberQuest = {1000, 1000, 1000};
    GameManager::tutorial = TutorialStep::kDone;
    GameplayTemplate::Register(w.engine);
    w.engine.RegisterScene("GamePlay", [](engine::Engine& e) { GameplayTemplate::Build(e); });
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    auto* context = GameplayContext::Current();
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->wired());
    auto* player = context->player.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(context->screen.Get(), nullptr);
    EXPECT_NE(context->board.Get(), nullptr);
    ASSERT_NE(context->exit.Get(), nullptr);
    ASSERT_NE(context->exitClosed.Get(), nullptr);
    EXPECT_TRUE(context->exit->activeSelf());
    EXPECT_FALSE(context->exitClosed->activeSelf());
    ASSERT_NE(player->arrowDirection.Get(), nullptr);
    EXPECT_EQ(player->arrowDirection->Target(), context->arrowMap.Get());
    EXPECT_NE(context->arrowMap.Get(), nullptr);
    // The player stands where the map puts it.
    ASSERT_NE(context->spawn.Get(), nullptr);
    EXPECT_EQ(player->transform().position().xy(), context->spawn->position().xy());
    EXPECT_FALSE(context->bossLanes.empty());
    EXPECT_FALSE(context->zombieZones.empty());
    DataGame::ClearTables();
}
