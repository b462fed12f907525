#pragma once

// A Tiled map saved as JSON (.tmj): map and tile size, tile layers (CSV data), object layers with their
// objects (rectangles, points, ellipses, polygons, polylines) and custom properties. Group layers are
// flattened into the list in drawing order, their offsets added to their children's. Positions are in
// Tiled's pixels, y pointing down, rotation in degrees clockwise, polygon points relative to their
// object. Any field that is missing or of the wrong kind throws a DataError naming the file and the
// field.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/JsonReader.h"
#include "engine/io/TiledProperties.h"

namespace engine {

struct TiledObject {
    int id = 0;
    std::string name;
    std::string className;  // Tiled's "class" (saved as "type" by most versions)
    float x = 0, y = 0, width = 0, height = 0, rotation = 0;
    bool visible = true;
    bool point = false;
    bool ellipse = false;
    std::vector<Vec2> polygon;
    std::vector<Vec2> polyline;
    TiledProperties properties;
    std::string path;  // the object's place in the file, for messages: "layers[2].objects[5]"
};

struct TiledLayer {
    enum class Kind { Tiles, Objects, Image };
    Kind kind = Kind::Objects;
    int id = 0;
    std::string name;
    std::string className;
    bool visible = true;
    float offsetX = 0, offsetY = 0;
    TiledProperties properties;
    std::vector<TiledObject> objects;  // object layers
    int width = 0, height = 0;         // tile layers
    std::vector<std::uint32_t> tiles;  // tile layers: global tile ids, row by row, 0 for none
};

class TiledMap {
  public:
    // What a map may ask for, far above any hand-made stage: a side of the map, and an object's
    // position (group offsets included) and size, in pixels; objects in all layers; points of one
    // polygon or polyline.
    static constexpr int kMaxExtentPixels = 16384;
    static constexpr std::size_t kMaxObjects = 500;
    static constexpr std::size_t kMaxPoints = 1000;

    static TiledMap Load(const std::filesystem::path& path);
    static TiledMap Read(const JsonReader& root);

    int width = 0, height = 0;  // in tiles
    int tileWidth = 0, tileHeight = 0;
    std::string orientation;
    TiledProperties properties;
    std::vector<TiledLayer> layers;
    std::string file;

    // The first layer of that name, or null.
    const TiledLayer* FindLayer(const std::string& name) const;
    // Every object of that class, in layer order then file order.
    std::vector<const TiledObject*> ObjectsOfClass(const std::string& className) const;
};

}  // namespace engine
