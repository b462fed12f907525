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
#include "game/delivery/SystemDelivery.h"
#include "game/player/PlayerController.h"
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
const std::set<std::string> kPlacements = {
    PlacementKeys::R_UpgradeBlade,  PlacementKeys::R_UpgradeCapacity, PlacementKeys::R_EvolveBlade,
    PlacementKeys::R_FarmerSell,    PlacementKeys::R_FarmerQuest,     PlacementKeys::R_Booster_Capacity,
    PlacementKeys::R_Booster_Blade, PlacementKeys::R_Booster_Speed,   PlacementKeys::R_UpgradeDelivery,
    PlacementKeys::R_Booster_Coin,  PlacementKeys::R_Bonus_Gem,       PlacementKeys::R_Booster_Skin,
    PlacementKeys::R_Booster_Pet,   PlacementKeys::R_Bonus_KillBoss,
};

std::vector<engine::TiledMap> ShippedMaps() {
    std::vector<engine::TiledMap> maps;
    for (auto& entry : std::filesystem::directory_iterator(engine::AssetPaths::Resolve("maps")))
        if (entry.path().extension() == ".tmj") maps.push_back(engine::TiledMap::Load(entry.path()));
    EXPECT_FALSE(maps.empty());
    return maps;
}

}  // namespace

TEST(FeatureWiring, EveryAreaTagHasOneActionAndEveryTagTheMapsUseIsKnown) {
    std::map<std::string, int> owners;
    for (const Feature& f : Features::All())
        for (const AreaAction& a : f.areas) {
            ++owners[a.tag];
            EXPECT_TRUE(a.touch) << a.tag << " of " << f.name;
        }
    for (const std::string& tag : kAreaTags) EXPECT_EQ(owners[tag], 1) << tag;
    for (const engine::TiledMap& map : ShippedMaps())
        for (const engine::TiledLayer& layer : map.layers)
            for (const engine::TiledObject& o : layer.objects) {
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
            if (dynamic_cast<SlidePanel*>(copies[0])) EXPECT_EQ(p.place, PanelPlace::Bottom);
            if (dynamic_cast<CentredPanel*>(copies[0])) EXPECT_EQ(p.place, PanelPlace::Middle);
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

TEST(FeatureWiring, EveryMapClassOfTheShippedLayoutsHasABuilder) {
    testing_world::TestWorld w;
    GameplayTemplate::Register(w.engine);
    for (const engine::TiledMap& map : ShippedMaps())
        for (const engine::TiledLayer& layer : map.layers)
            for (const engine::TiledObject& o : layer.objects)
                EXPECT_TRUE(MapTemplates::HasBuilder(o.className)) << map.file << " " << o.path << " " << o.className;
}

TEST(FeatureWiring, EveryDesignerFileIsCheckedByALoaderAndEveryLoaderPasses) {
    std::filesystem::path data = engine::AssetPaths::Resolve("data");
    std::set<std::string> named;
    for (const Feature& f : Features::All())
        for (const TuningLoader& loader : f.tuning) {
            for (const std::string& file : loader.files) {
                EXPECT_TRUE(named.insert(file).second) << file << " read by two loaders";
                EXPECT_TRUE(std::filesystem::exists(data / file)) << f.name << " names " << file;
            }
            EXPECT_NO_THROW(loader.load(data)) << f.name;
        }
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
            ++rows[r.type];
            EXPECT_NE(r.receiver, nullptr) << r.type;
            EXPECT_FALSE(r.placements.empty()) << r.type;
            for (const std::string& p : r.placements) EXPECT_TRUE(kPlacements.count(p)) << r.type << " " << p;
        }
    for (int type : kRequestedRewardKinds) EXPECT_EQ(rows[type], 1) << "reward kind " << type;
    EXPECT_EQ(rows.size(), kRequestedRewardKinds.size());
}

TEST(FeatureWiring, TheSceneIsWiredBeforeAnythingStarts) {
    // The map's places reach the player in the wiring step, so the player's own start already
    // sees the exit and the board whatever order the starts run in.
    testing_world::TestWorld w;
    testing_world::LoadGameplayAt(w, 1);
    auto* context = GameplayContext::Current();
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->wired());
    auto* player = context->player.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->boxMap.Get(), context->exit.Get());
    EXPECT_NE(player->boxMap.Get(), nullptr);
    EXPECT_EQ(player->questStage.Get(), context->board.Get());
    EXPECT_NE(player->uiGamePlay.Get(), nullptr);
    EXPECT_FALSE(context->bossLanes.empty());
    EXPECT_FALSE(context->zombieZones.empty());
}
