/*
 * Reads maps in Tiled's JSON format and checks the plain structures that come out: sizes, a tree
 * of layers, objects and their typed properties. The first test loads one full map from disk; the
 * others parse small maps from memory, each with a single fault, and compare the message. Faults
 * in the structure surface while the map is read, but property faults surface only when a property
 * is asked for, so properties must remember where they came from. The last test fixes the limits
 * on size and count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"
#include "engine/io/TiledMap.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// One map with each accepted shape: tiles, objects with a box, a polygon or a point, and an object
// layer inside a group. The tests rely on its ids, order and offsets.
const char* kMap = R"({
  "type": "map", "orientation": "orthogonal", "infinite": false,
  "width": 3, "height": 2, "tilewidth": 64, "tileheight": 32,
  "properties": [{"name": "stage", "type": "int", "value": 3}],
  "layers": [
    {"type": "tilelayer", "id": 1, "name": "ground", "width": 3, "height": 2, "data": [1, 2, 0, 0, 3, 2147483649]},
    {"type": "objectgroup", "id": 2, "name": "things", "objects": [
      {"id": 7, "name": "board", "type": "QuestBoard", "x": 10, "y": 20.5, "width": 64, "height": 32, "rotation": 90,
       "properties": [
         {"name": "label", "type": "string", "value": "North"},
         {"name": "count", "type": "int", "value": 4},
         {"name": "speed", "type": "float", "value": 1.5},
         {"name": "whole", "type": "float", "value": 2},
         {"name": "open", "type": "bool", "value": true},
         {"name": "tint", "type": "color", "value": "#ff00ff00"}]},
      {"id": 8, "name": "lake", "class": "Water", "x": 0, "y": 0,
       "polygon": [{"x": 0, "y": 0}, {"x": 10, "y": 0}, {"x": 5, "y": 8}]},
      {"id": 9, "name": "spot", "type": "Route", "x": 3, "y": 4, "point": true}
    ]},
    {"type": "group", "name": "more", "offsetx": 100, "offsety": 50, "layers": [
      {"type": "objectgroup", "name": "inner", "offsety": 5, "objects": [
        {"id": 10, "type": "Route", "x": 1, "y": 2}]}]}
  ]
})";

// Reads from memory under a made-up file name, which is why expected messages begin with
// maps/Map3.tmj though no such file exists.
TiledMap Parse(const std::string& text) { return TiledMap::Read(JsonFile::Parse(text, "maps/Map3.tmj")); }

TEST(TiledMap, ReadsSizesLayersObjectsAndProperties) {
    test::TempDir dir;
    TiledMap map = TiledMap::Load(dir.Write("Map3.tmj", kMap));
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.height, 2);
    EXPECT_EQ(map.tileWidth, 64);
    EXPECT_EQ(map.tileHeight, 32);
    EXPECT_EQ(map.properties.RequireInt("stage"), 3);
    // Only the top level counts: "inner" sits inside the group "more" and is not a fourth entry.
    ASSERT_EQ(map.layers.size(), 3u);

    const TiledLayer* ground = map.FindLayer("ground");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->kind, TiledLayer::Kind::Tiles);
    // The last tile is 2147483649, one more than 2 to the power 31. It does not fit a signed int,
    // and its top bit must come through unchanged.
    EXPECT_EQ(ground->tiles, (std::vector<std::uint32_t>{1, 2, 0, 0, 3, 2147483649u}));

    const TiledLayer* things = map.FindLayer("things");
    ASSERT_TRUE(things);
    ASSERT_EQ(things->objects.size(), 3u);
    const TiledObject& board = things->objects[0];
    EXPECT_EQ(board.id, 7);
    EXPECT_EQ(board.name, "board");
    // Comes from the "type" field here, while the lake below gives its class in "class"; both
    // spellings fill the same member.
    EXPECT_EQ(board.className, "QuestBoard");
    EXPECT_EQ(board.x, 10.0f);
    EXPECT_EQ(board.y, 20.5f);
    EXPECT_EQ(board.width, 64.0f);
    EXPECT_EQ(board.height, 32.0f);
    EXPECT_EQ(board.rotation, 90.0f);
    // Kept with the object so that later errors can point into the map file.
    EXPECT_EQ(board.path, "layers[1].objects[0]");
    EXPECT_EQ(board.properties.RequireString("label"), "North");
    EXPECT_EQ(board.properties.RequireInt("count"), 4);
    EXPECT_EQ(board.properties.RequireFloat("speed"), 1.5f);
    // Written as 2 in the file: a float property may hold a whole number.
    EXPECT_EQ(board.properties.RequireFloat("whole"), 2.0f);
    // An int property can also be asked for as a float.
    EXPECT_EQ(board.properties.FloatOr("count", 0), 4.0f);
    EXPECT_TRUE(board.properties.RequireBool("open"));
    // A color property is read as its text and not decoded.
    EXPECT_EQ(board.properties.StringOr("tint", ""), "#ff00ff00");
    // The default applies because no property has this name.
    EXPECT_EQ(board.properties.IntOr("absent", -1), -1);

    const TiledObject& lake = things->objects[1];
    EXPECT_EQ(lake.className, "Water");
    // The points stay relative to the object and in file order.
    EXPECT_EQ(lake.polygon, (std::vector<Vec2>{{0, 0}, {10, 0}, {5, 8}}));
    EXPECT_TRUE(things->objects[2].point);

    // The search goes into groups as well: object 9 is in a top-level layer and object 10 in the
    // nested one.
    auto routes = map.ObjectsOfClass("Route");
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[0]->id, 9);
    // Inside the group: the group's and the layer's offsets are added.
    EXPECT_EQ(routes[1]->x, 101.0f);
    // The y is 2 from the object, 50 from the group and 5 from the layer.
    EXPECT_EQ(routes[1]->y, 57.0f);
    // A nested layer holds its total offset, 50 plus 5, so code that draws it must not add the
    // group's again.
    EXPECT_EQ(map.FindLayer("inner")->offsetY, 55.0f);
}

TEST(TiledMap, ErrorsNameTheMapAndTheField) {
    // Takes any callable, so it serves both for parsing a map and for asking for a property later.
    auto errorOf = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const DataError& e) {
            return e.what();
        }
        return "(no error)";
    };
    // Wraps the layers in a valid 3 by 2 map, so that the only fault is in the layers.
    auto withLayers = [](const std::string& layers) {
        return R"({"width": 3, "height": 2, "tilewidth": 64, "tileheight": 32, "layers": )" + layers + "}";
    };
    // Paths count from 0 at each level. The tile layer of 3 by 2 must have exactly 6 numbers, and
    // 2 are given. Where a format is not supported, the message also says what to use in its
    // place.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"width": 3, "height": 2, "tilewidth": 64, "layers": []})", "maps/Map3.tmj: tileheight: missing field"},
        {withLayers(R"([{"type": "objectgroup", "name": "a", "objects": [{"id": 1, "x": "left", "y": 0}]}])"),
         "maps/Map3.tmj: layers[0].objects[0].x: expected a number, found a string"},
        {withLayers(R"([{"type": "objectgroup", "name": "a", "objects": [{"id": 1, "x": 0, "y": 0,
             "polygon": [{"x": 0, "y": 0}, {"x": 1, "y": 1}]}]}])"),
         "maps/Map3.tmj: layers[0].objects[0].polygon: expected at least 3 items, found 2"},
        {withLayers(R"([{"type": "objectgroup", "name": "a", "objects": [{"id": 1, "x": 0, "y": 0,
             "properties": [{"name": "n", "type": "int", "value": 1.5}]}]}])"),
         "maps/Map3.tmj: layers[0].objects[0].properties[0].value: expected an integer, found a number with "
         "a fraction"},
        {withLayers(R"([{"type": "objectgroup", "name": "a", "objects": [{"id": 1, "x": 0, "y": 0,
             "properties": [{"name": "n", "type": "class", "value": {}}]}]}])"),
         "maps/Map3.tmj: layers[0].objects[0].properties[0].type: unsupported property type \"class\" (use "
         "string, int, float or bool)"},
        {withLayers(R"([{"type": "tilelayer", "name": "g", "width": 3, "height": 2, "data": [1, 2]}])"),
         "maps/Map3.tmj: layers[0].data: expected exactly 6 items, found 2"},
        {withLayers(
             R"([{"type": "tilelayer", "name": "g", "width": 1, "height": 1, "encoding": "base64", "data": "AQAAAA=="}])"),
         "maps/Map3.tmj: layers[0].encoding: expected \"csv\" (save tile layers as CSV)"},
        {withLayers(R"([{"type": "hexagons", "name": "g"}])"),
         "maps/Map3.tmj: layers[0].type: expected tilelayer, objectgroup, imagelayer or group, found "
         "\"hexagons\""},
    };
    // The text is copied into the capture under a new name because C++17 does not let a lambda
    // capture a structured binding directly.
    for (const auto& [text, message] : cases) EXPECT_EQ(errorOf([&, t = text] { Parse(t); }), message);

    // Thousands of nested groups are refused with a message, not walked until the stack runs out.
    std::string deep;
    // Opens 5000 groups, each inside the one before; the loop below closes them again around one
    // empty list, so the text is valid JSON and only its depth is wrong.
    for (int k = 0; k < 5000; ++k) deep += R"([{"type": "group", "name": "g", "layers": )";
    deep += "[]";
    for (int k = 0; k < 5000; ++k) deep += "}]";
    // Looks for part of the message, since the full path would be very long.
    EXPECT_NE(errorOf([&] { Parse(withLayers(deep)); }).find("nested at most 32 deep"), std::string::npos);

    // Must outlive the reference taken from it on the next line.
    TiledMap map = Parse(kMap);
    const TiledProperties& props = map.FindLayer("things")->objects[0].properties;
    // The map was read long before this call, yet the message still gives its name and the
    // object's path.
    EXPECT_EQ(errorOf([&] { props.RequireInt("missing"); }),
              "maps/Map3.tmj: layers[1].objects[0].properties.missing: missing property");
    EXPECT_EQ(errorOf([&] { props.RequireInt("label"); }),
              "maps/Map3.tmj: layers[1].objects[0].properties.label: expected an int property, found a "
              "string property");
    // A default stands in for an absent property only; one of another type is still an error.
    EXPECT_EQ(errorOf([&] { props.BoolOr("speed", false); }),
              "maps/Map3.tmj: layers[1].objects[0].properties.speed: expected a bool property, found a float "
              "property");
}

// A map asks for things by size and count: a wall a billion pixels wide, an object far off, or
// thousands of objects are data errors naming the object, not memory spent building them.
TEST(TiledMap, SizesAndCountsAreBounded) {
    // Parses directly from text, since each fault in this test shows while the map is being read.
    auto errorOf = [](const std::string& text) -> std::string {
        try {
            Parse(text);
        } catch (const DataError& e) {
            return e.what();
        }
        return "(no error)";
    };
    // Builds a map with one object layer. Several objects may be passed at once if commas separate
    // them, as the count check below does.
    auto withObject = [](const std::string& object) {
        return R"({"width": 3, "height": 2, "tilewidth": 32, "tileheight": 32, "layers": [{"type": "objectgroup",
            "name": "a", "objects": [)" +
               object + "]}]}";
    };
    // Limits apply to final positions too: two offsets of 16000 are each allowed, but together
    // they put the object at 32000, beyond 16384. The map's width is limited in pixels: 100000
    // tiles of 32 are 3,200,000, while 512 tiles would just reach the limit.
    const std::pair<std::string, std::string> cases[] = {
        {withObject(R"({"id": 1, "x": 0, "y": 0, "width": 1e9, "height": 32})"),
         "layers[0].objects[0].width: expected a number from 0 to 16384, found 1000000000.0"},
        {withObject(R"({"id": 1, "x": 0, "y": 0, "width": 32, "height": -5})"),
         "layers[0].objects[0].height: expected a number from 0 to 16384"},
        {withObject(R"({"id": 1, "x": -1e30, "y": 0})"), "layers[0].objects[0].x: expected a number from -16384"},
        {withObject(
             R"({"id": 1, "x": 0, "y": 0, "polygon": [{"x": 0, "y": 0}, {"x": 1e7, "y": 0}, {"x": 0, "y": 1}]})"),
         "layers[0].objects[0].polygon[1].x: expected a number from -16384"},
        {R"({"width": 3, "height": 2, "tilewidth": 32, "tileheight": 32, "layers": [{"type": "group", "name": "g",
            "offsetx": 16000, "layers": [{"type": "objectgroup", "name": "a", "offsetx": 16000,
            "objects": [{"id": 1, "x": 0, "y": 0}]}]}]})",
         "layers[0].layers[0].objects[0]: expected an object within 16384 px of the map's origin"},
        {R"({"width": 100000, "height": 2, "tilewidth": 32, "tileheight": 32, "layers": []})",
         "maps/Map3.tmj: width: expected a map at most 16384 px wide"},
    };
    // The expected texts are fragments, so they are searched for and not compared whole.
    for (const auto& [text, message] : cases)
        EXPECT_NE(errorOf(text).find(message), std::string::npos) << errorOf(text) << "\n  wanted: " << message;

    std::string many;
    // The loop runs up to and including the limit, which makes 501 objects. The last has index
    // 500, the one the message names.
    for (size_t k = 0; k <= TiledMap::kMaxObjects; ++k)
        many += (k ? "," : "") + std::string(R"({"id": 1, "x": 0, "y": 0})");
    EXPECT_NE(errorOf(withObject(many)).find("layers[0].objects[500]: expected at most 500 objects in a map"),
              std::string::npos)
        << errorOf(withObject(many));
    // Cuts off the last object with its comma, leaving exactly 500. Commas inside an object are
    // followed by a space, so the search finds only a separator between objects.
    many.resize(many.rfind(",{"));
    // The limit itself is allowed. The objects all share id 1, and reading does not object to
    // that.
    EXPECT_EQ(errorOf(withObject(many)), "(no error)");
}

}  // namespace
}  // namespace engine
