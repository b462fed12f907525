#pragma once

// What one part of the game brings to the gameplay scene, registered in one place of its folder
// (its <Name>Feature.cpp): the areas the player reacts to, the panels the screen opens, the map
// classes it builds, the designer files it reads, the advert rewards it receives, the store keys
// it keeps, its bot skills, and what it hooks up once the stage's map stands.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/TuningRegistry.h"
#include "game/services/AdsRewardAsker.h"
#include "game/services/AdsRewardType.h"
#include "game/templates/MapTemplates.h"
#include "game/wiring/BotSkill.h"
#include "game/wiring/StoreKey.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class GameplayContext;
class IGameplayScreen;

// Touching an area with this tag. The action finds the player, the screen and the map's places in
// the scene's context; the gating (a level, a missing component, nothing to pay) is the action's own.
struct AreaAction {
    std::string tag;
    std::function<void(GameplayContext& context, engine::GameObject& area)> touch;
};

// Where the screen shows a panel: under its lower anchor, made out of sight below to slide up, or
// stretched over its full-screen anchor.
enum class PanelPlace { Bottom, Middle };

// A panel template under its resource path ("UIGameplay/systemSetting"), where it shows, and how the
// screen opens it when a designer asks for it by name (the path's last part) on the command line.
struct PanelTemplate {
    std::string path;
    PanelPlace place = PanelPlace::Bottom;
    std::function<void(engine::GameObject& root)> build;
    std::function<void(IGameplayScreen& screen)> open;
};

struct MapClass {
    std::string className;
    MapTemplates::ObjectBuilder build;
};

// Designer files of assets/data (a feature of the tests names its own by full path) and the check
// that loads them from a data folder (throws engine::DataError). A loader of designer values keeps
// what it parsed as the run's values, so the start-up check is the one read of those files and play
// reads them from the registry.
struct TuningLoader {
    std::vector<std::string> files;
    std::function<void(const std::filesystem::path& dataDir)> load;

    // The loader of the designer values T, parsed by `parse` (T::LoadFrom unless a check needs more).
    template <class T>
    static TuningLoader Keeping(std::vector<std::string> files,
                                T (*parse)(const std::filesystem::path&) = &T::LoadFrom) {
        return {std::move(files), [parse](const std::filesystem::path& dir) { TuningRegistry::Keep(parse(dir)); }};
    }
};

// One kind of rewarded advert: its type, the placement it is shown with (one per variant, for
// kinds that differ by an id such as the booster's), and the slot that remembers who asked last
// for it, where its payout goes.
struct RewardKind {
    AdsRewardType type;
    std::vector<std::string> placements;
    AdsRewardAsker slot{};
};

struct Feature {
    std::string name;
    std::vector<AreaAction> areas;
    std::vector<PanelTemplate> panels;
    std::vector<MapClass> mapClasses;
    std::vector<TuningLoader> tuning;
    std::vector<RewardKind> rewards;
    std::vector<StoreKey> storeKeys;
    // What the bot knows of the feature: when its errand is worth the walk, how to work its panel.
    std::vector<BotSkill> botSkills;
    // Other templates of the feature (pieces, world objects).
    std::function<void(engine::Engine&)> templates;
    // Runs once the stage's map is built and the scene's parts are known.
    std::function<void(GameplayContext&)> wire;
};

}  // namespace game
