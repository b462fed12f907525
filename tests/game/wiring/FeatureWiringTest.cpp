// Every area tag, panel, map class, designer file, advert reward kind, store key and bot goal the
// game names must be registered by exactly one feature: a feature folder that forgets one fails
// here, not in play. The checks go by what the features register, so the fixture feature of fixture/
// joins them with one of each, to show a folder of its own is all a feature needs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/MemoryStore.h"
#include "engine/io/TiledMap.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/core/GameManager.h"
#include "game/core/SaveGameController.h"
#include "game/core/TuningRegistry.h"
#include "game/delivery/SystemDelivery.h"
#include "game/player/ArrowDirection.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/services/PlacementKeys.h"
#include "game/templates/GameplayTemplate.h"
#include "game/templates/MapTemplates.h"
#include "game/tools/Bot.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/kit/CentredPanel.h"
#include "game/ui/kit/KitPanel.h"
#include "game/ui/kit/SlidePanel.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"
#include "tests/game/wiring/fixture/DemoBotSkill.h"
#include "tests/game/wiring/fixture/DemoFeature.h"
#include "tests/game/wiring/fixture/DemoPanel.h"
#include "tests/game/wiring/fixture/DemoSpot.h"
#include "tests/game/wiring/fixture/DemoTuning.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {

// The areas the game's code and maps name.
const std::vector<std::string> kAreaTags = {"Sell",  "Upgrade", "ShopFarmer",       "QuestFarmer",
                                            "Quest", "Map",     "CompleteQuestMap", "Factory",
                                            "Shop",  "Booster", "BoosterSkin",      "Bridge"};

// The fixture feature joins the game's before any test here looks at them, as a feature folder's
// Register joins through the build's list.
[[maybe_unused]] const bool kDemoJoined = (demo_feature::DemoFeature::Register(), true);

// The reward kinds the game's advert requests ask for, and every placement name the game has.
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
    for (const auto& [tag, count] : owners) EXPECT_EQ(count, 1) << tag;
    for (const std::string& tag : kAreaTags) EXPECT_TRUE(owners.count(tag)) << tag;
    EXPECT_TRUE(owners.count(demo_feature::DemoSpot::kTag));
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

TEST(FeatureWiring, EveryRegisteredMapClassAndEveryOneTheShippedLayoutsUseHasABuilder) {
    testing_world::TestWorld w;
    GameplayTemplate::Register(w.engine);
    std::set<std::string> registered;
    for (const Feature& f : Features::All())
        for (const MapClass& c : f.mapClasses) {
            EXPECT_TRUE(registered.insert(c.className).second) << c.className << " registered twice";
            EXPECT_TRUE(c.build) << c.className;
            EXPECT_TRUE(MapTemplates::HasBuilder(c.className)) << c.className;
        }
    EXPECT_TRUE(registered.count(demo_feature::DemoSpot::kClass));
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
    // The fixture's file lives in its folder, named by its full path.
    EXPECT_TRUE(named.count(demo_feature::DemoTuning::File().string()));
    for (auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_TRUE(named.count(entry.path().filename().string()))
            << entry.path().filename() << " is not checked by any feature's loader";
    }
}

TEST(FeatureWiring, EveryRewardKindHasOneRowWithPlacementsOfItsOwnAndASlot) {
    std::map<int, int> rows;
    std::map<std::string, int> placements;
    for (const Feature& f : Features::All())
        for (const RewardKind& r : f.rewards) {
            int type = ToNumber(r.type);
            ++rows[type];
            EXPECT_FALSE(r.placements.empty()) << type;
            for (const std::string& p : r.placements) ++placements[p];
        }
    for (const auto& [type, count] : rows) EXPECT_EQ(count, 1) << "reward kind " << type;
    for (const auto& [placement, count] : placements) EXPECT_EQ(count, 1) << placement;
    for (int type : kRequestedRewardKinds) EXPECT_TRUE(rows.count(type)) << "reward kind " << type;
    for (const std::string& p : kPlacements) EXPECT_TRUE(placements.count(p)) << p;
    EXPECT_TRUE(rows.count(ToNumber(demo_feature::DemoFeature::kReward)));

    // Each kind's row is found by its kind and pays through a slot of its own: an asker of one kind
    // is never paid for another.
    struct Asker : engine::Component, AdsRewardReceiver {
        std::vector<int> paid;
        void VideoSuccess(AdsRewardType type) override { paid.push_back(ToNumber(type)); }
    };
    testing_world::TestWorld w;
    std::map<int, Asker*> askers;
    for (const auto& [type, count] : rows) {
        RewardKind* row = Features::Reward(static_cast<AdsRewardType>(type));
        ASSERT_NE(row, nullptr) << type;
        askers[type] = w.engine.CreateObject("Asker")->AddComponent<Asker>();
        row->slot.Set(*askers[type]);
    }
    for (const auto& [type, count] : rows)
        Features::Reward(static_cast<AdsRewardType>(type))->slot.Pay(static_cast<AdsRewardType>(type));
    for (auto& [type, asker] : askers) EXPECT_EQ(asker->paid, std::vector<int>{type}) << "reward kind " << type;
}

TEST(FeatureWiring, EveryStoreKeyHasAPlaceAndANameOfItsOwnAndTheFixturesGoesThroughTheSave) {
    using demo_feature::DemoFeature;
    std::set<int> places;
    for (const Feature& f : Features::All())
        for (const StoreKey& k : f.storeKeys) EXPECT_TRUE(places.insert(k.place).second) << k.name << " of " << f.name;
    // The save's table: the game's own keys and every feature's, each name once.
    const std::vector<std::string> table = SaveGameController::Keys();
    EXPECT_EQ(std::set<std::string>(table.begin(), table.end()).size(), table.size());
    EXPECT_EQ(std::count(table.begin(), table.end(), DemoFeature::kStoreName), 1);

    testing_world::TestWorld w;
    w.store->SetInt(DemoFeature::kStoreName, 2);
    DemoFeature::presses = 0;
    w.engine.CreateObject("SaveGame")->AddComponent<SaveGameController>();
    EXPECT_EQ(DemoFeature::presses, 2);
    DemoFeature::presses = 3;
    ASSERT_TRUE(SaveGameController::SaveGame());
    EXPECT_EQ(w.store->GetInt(DemoFeature::kStoreName, 0), 3);
    DemoFeature::presses = 0;
}

TEST(FeatureWiring, EveryBotGoalHasAPlaceAndANameOfItsOwnAndTheBotJoinsEverySkill) {
    std::map<int, std::string> goals{{Bot::kNone.place, Bot::kNone.name}, {Bot::kHarvest.place, Bot::kHarvest.name}};
    std::set<std::string> names{Bot::kNone.name, Bot::kHarvest.name};
    std::set<std::string> skills;
    for (const Feature& f : Features::All())
        for (const BotSkill& skill : f.botSkills) {
            EXPECT_TRUE(skills.insert(skill.name).second) << skill.name << " registered twice";
            EXPECT_TRUE(skill.join) << skill.name;
            for (const BotGoal& g : skill.goals) {
                EXPECT_TRUE(goals.emplace(g.place, g.name).second) << g.name << " takes the place of another";
                EXPECT_TRUE(names.insert(g.name).second) << g.name << " named twice";
            }
        }
    EXPECT_TRUE(skills.count("demo"));
    testing_world::TestWorld w;
    Bot* bot = Bot::Install(w.engine);
    for (const auto& [place, name] : goals) EXPECT_EQ(bot->GoalName(place), name) << place;
    // The fixture's errand and panel are the bot's too.
    const auto& errands = bot->hooks().errands();
    EXPECT_TRUE(std::any_of(errands.begin(), errands.end(), [](const auto& e) { return e.name == "demo spot"; }));
    const auto& panels = bot->hooks().panels();
    EXPECT_TRUE(std::any_of(panels.begin(), panels.end(), [](const BotPanel& p) { return p.name == "demo"; }));
}

// A skill registered by a feature of its own folder is played like the game's: the bot walks to the
// fixture's spot as its errand says, and works the panel that opens there until the skill is done.
TEST(FeatureWiring, TheBotWalksToTheFixturesSpotAndWorksItsPanelAsItsSkillSays) {
    using demo_feature::DemoBotSkill;
    using demo_feature::DemoFeature;
    using demo_feature::DemoPanel;
    testing_world::TestWorld w;
    testing_world::PrepareGameplayScreen(w);
    Bot* bot = Bot::Install(w.engine);
    engine::InputSystem::Install(w.engine);
    GameManager::tutorial = TutorialStep::kDone;
    DemoFeature::presses = 0;
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    PlayerController* player = GameplayContext::CurrentPlayer();
    ASSERT_NE(player, nullptr);

    // The spot a few steps from the player, as a map's object of the fixture's class makes it.
    const MapClass* spot = nullptr;
    for (const Feature& f : Features::All())
        for (const MapClass& c : f.mapClasses)
            if (c.className == demo_feature::DemoSpot::kClass) spot = &c;
    ASSERT_NE(spot, nullptr);
    const engine::Vec3 at = player->transform().position() + engine::Vec3{4, 0, 0};
    engine::TiledMap map;
    engine::TiledObject o;
    o.className = demo_feature::DemoSpot::kClass;
    o.width = o.height = 48;
    o.x = at.x * MapTemplates::kPixelsPerUnit - o.width / 2;
    o.y = -at.y * MapTemplates::kPixelsPerUnit - o.height / 2;
    MapPlacement placement{*w.engine.CreateObject("DemoMap"), map};
    spot->build(o, placement);

    const int wanted = Tuning<demo_feature::DemoTuning>().presses;
    bool walked = false, opened = false;
    for (int frame = 0; frame < 60 * 30 && DemoFeature::presses < wanted; ++frame) {
        w.RunFrames(1);
        const bool open = w.engine.FindFirst<DemoPanel>() != nullptr;
        walked = walked || (!open && bot->goal() == DemoBotSkill::kGoal.place);
        opened = opened || open;
    }
    EXPECT_TRUE(walked);
    EXPECT_TRUE(opened);
    EXPECT_EQ(DemoFeature::presses, wanted);
    EXPECT_TRUE(engine::Log::Contains("bot: pressed the demo button (" + std::to_string(wanted) + " of " +
                                      std::to_string(wanted) + ")"));
    // Done with it, the bot closes the panel and does not walk back.
    w.RunSeconds(3);
    EXPECT_EQ(w.engine.FindFirst<DemoPanel>(), nullptr);
    EXPECT_NE(bot->goal(), DemoBotSkill::kGoal.place);
    DemoFeature::presses = 0;
    DataGame::ClearTables();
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
