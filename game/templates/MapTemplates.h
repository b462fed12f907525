#pragma once

// Builds a stage's map from its Tiled layout: one object per map object, by its class. Stage s uses
// the layout the data's rule gives (data/maps.json): the first stages in the listed order, then the
// "repeat" list over and over.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
struct TiledObject;
class TiledMap;
}  // namespace engine

namespace game {

struct MapRule {
    std::vector<std::string> layouts;
    std::vector<int> firstStages;
    std::vector<int> repeat;

    static MapRule Load();
    static MapRule LoadFrom(const std::filesystem::path& dataDir);
    // The layout file name (without extension) of a stage.
    std::string LayoutOf(int stage) const;
};

// What builders of map objects are handed.
struct MapPlacement {
    engine::GameObject& root;
    const engine::TiledMap& map;
    // Tiled pixels to world units, the map centred on the origin and y up.
    engine::Vec3 Centre(const engine::TiledObject& o) const;
    engine::Vec3 TopLeft(const engine::TiledObject& o) const;
    engine::Vec3 BottomRight(const engine::TiledObject& o) const;
    engine::Vec2 Size(const engine::TiledObject& o) const;
};

class MapTemplates {
  public:
    static constexpr float kPixelsPerUnit = 32;
    // A delivery farmer walks at most this many route points.
    static constexpr int kRoutePoints = 3;
    using ObjectBuilder = std::function<void(const engine::TiledObject&, MapPlacement&)>;

    // Registers the family "Map/Map<stage>".
    static void Register(engine::Engine& engine);
    // Builders for classes that live in other parts of the game (fields, trees, the board, ...).
    static void SetObjectBuilder(const std::string& className, ObjectBuilder build);
    // Builds a layout under root; throws engine::DataError for a bad map file.
    static void Build(const std::string& layout, engine::GameObject& root);
    static bool HasBuilder(const std::string& className) { return Builders().count(className) > 0; }
    // Every class a layout may use, with or without its builder yet.
    static std::vector<std::string> KnownClasses();
    // Checks every layout file: names each unknown class or missing property.
    static std::vector<std::string> Check(const std::filesystem::path& assetsDir);
    // Runs a check of one map over every layout the map rule names; one DataError lists all it found.
    static void CheckEveryLayout(const std::filesystem::path& assetsDir,
                                 const std::function<std::vector<std::string>(const engine::TiledMap&)>& check);
    // What one map may build, far above any hand-made stage (a shipped one has some 220 pieces of
    // ground, 3 fields and 60 crops): pieces of ground (fence pieces, water and path tiles, field
    // beds), fields, crops and animals of all its fields, a field's rows or columns and spacing.
    static constexpr int kMaxGroundSprites = 5000;
    static constexpr int kMaxFields = 32;
    static constexpr int kMaxFieldPlants = 1000;
    static constexpr int kMaxFieldSide = 16;
    static constexpr float kMaxFieldSpacing = 16;
    // Names each object that asks for more than the bounds above.
    static std::vector<std::string> CheckCosts(const engine::TiledMap& map);
    // Names each farmer without a route and each route point that cannot be walked.
    static std::vector<std::string> CheckFarmerRoutes(const engine::TiledMap& map);

    // While one lives on a thread, the checks above on that thread parse each layout file once (a
    // whole data check reads every layout for several checks). Files that fail are not kept.
    class ParseOnce {
      public:
        ParseOnce();
        ~ParseOnce();
        ParseOnce(const ParseOnce&) = delete;
        ParseOnce& operator=(const ParseOnce&) = delete;

      private:
        friend class MapTemplates;
        std::map<std::filesystem::path, std::shared_ptr<const engine::TiledMap>> maps_;
        ParseOnce* outer_;
    };

  private:
    static std::map<std::string, ObjectBuilder>& Builders();
    static std::shared_ptr<const engine::TiledMap> LoadForCheck(const std::filesystem::path& file);
};

}  // namespace game
