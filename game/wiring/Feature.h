#pragma once

// What one part of the game brings to the gameplay scene, registered in one place of its folder
// (its <Name>Feature.cpp): the areas the player reacts to, the panels the screen opens, the map
// classes it builds, the designer files it reads, the advert rewards it receives, and what it
// hooks up once the stage's map stands.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/templates/MapTemplates.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class AdsRewardAsker;
class GameplayContext;
class IGameplayScreen;
class PlayerController;

// Touching an area with this tag.
struct AreaAction {
    std::string tag;
    std::function<void(PlayerController& player, engine::GameObject& area)> touch;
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

// Designer files of assets/data and the check that loads them from a data folder (throws
// engine::DataError).
struct TuningLoader {
    std::vector<std::string> files;
    std::function<void(const std::filesystem::path& dataDir)> load;
};

// One kind of rewarded advert: its type number, the placement it is shown with (one per variant,
// for kinds that differ by an id such as the booster's), and the slot that remembers who asked.
struct RewardKind {
    int type = -1;
    std::vector<std::string> placements;
    AdsRewardAsker* receiver = nullptr;
};

struct Feature {
    std::string name;
    std::vector<AreaAction> areas;
    std::vector<PanelTemplate> panels;
    std::vector<MapClass> mapClasses;
    std::vector<TuningLoader> tuning;
    std::vector<RewardKind> rewards;
    // Other templates of the feature (pieces, world objects).
    std::function<void(engine::Engine&)> templates;
    // Runs once the stage's map is built and the scene's parts are known.
    std::function<void(GameplayContext&)> wire;
};

}  // namespace game
