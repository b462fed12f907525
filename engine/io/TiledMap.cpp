/*
 * Turns a Tiled JSON map into a flat list of layers, checking sizes, positions and tile ids as
 * they are read. Load parses the file and hands it to Read, which checks the map's own size and
 * then has ReadLayers walk the layer tree depth first, with ReadObject and ReadPoints filling in
 * the objects. Groups leave no entry of their own in the result; their offsets are added to what
 * they hold. The code after a Fail call counts on it not returning.
 */
#include "engine/io/TiledMap.h"

#include "engine/io/JsonFile.h"

namespace engine {
namespace {

constexpr float kExtent = TiledMap::kMaxExtentPixels;

// A missing list gives an empty result, while one that is present must have at least minPoints
// entries. Points stay as the file has them, with no layer offset added.
std::vector<Vec2> ReadPoints(const JsonReader& points, std::size_t minPoints) {
    std::vector<Vec2> result;
    if (!points.Exists()) return result;
    auto items = points.Items(minPoints);
    if (items.size() > TiledMap::kMaxPoints)
        points.Fail("expected at most " + std::to_string(TiledMap::kMaxPoints) + " points");
    for (const JsonReader& p : items)
        result.push_back({p["x"].FloatInRange(-kExtent, kExtent), p["y"].FloatInRange(-kExtent, kExtent)});
    return result;
}

// The offsets are the sum over the object's layer and the groups around it: x 10 in a layer offset
// by 5 inside a group offset by 100 gives 115.
TiledObject ReadObject(const JsonReader& o, float offsetX, float offsetY) {
    TiledObject obj;
    obj.path = o.Path();
    obj.id = o["id"].IntInRange(0, std::numeric_limits<int>::max());
    obj.name = o["name"].StringOr("");
    // The class is looked up under "type" first, then "class", and is empty when neither is there.
    obj.className = o["type"].StringOr(o["class"].StringOr(""));
    obj.x = o["x"].FloatInRange(-kExtent, kExtent) + offsetX;
    obj.y = o["y"].FloatInRange(-kExtent, kExtent) + offsetY;
    obj.width = o["width"].Exists() ? o["width"].FloatInRange(0, kExtent) : 0;
    obj.height = o["height"].Exists() ? o["height"].FloatInRange(0, kExtent) : 0;
    // Offsets of nested groups add up; the object itself must still lie within reach.
    if (obj.x < -kExtent || obj.x > kExtent || obj.y < -kExtent || obj.y > kExtent)
        o.Fail("expected an object within " + std::to_string(TiledMap::kMaxExtentPixels) + " px of the map's origin");
    obj.rotation = o["rotation"].FloatOr(0);
    obj.visible = o["visible"].BoolOr(true);
    obj.point = o["point"].BoolOr(false);
    obj.ellipse = o["ellipse"].BoolOr(false);
    obj.polygon = ReadPoints(o["polygon"], 3);
    obj.polyline = ReadPoints(o["polyline"], 2);
    obj.properties = TiledProperties::Read(o["properties"]);
    return obj;
}

// Groups deeper than this are refused rather than walked: a crafted file could nest them until the
// stack runs out.
constexpr int kMaxGroupDepth = 32;

// Layers are appended in file order, a group's children where the group stood. Only the group's
// offset passes down, not its name, visibility or properties. The object count is shared by
// reference through the recursion, so the limit holds for the whole map rather than per layer.
void ReadLayers(const JsonReader& list, float offsetX, float offsetY, std::vector<TiledLayer>& out, int depth,
                std::size_t& objects) {
    for (const JsonReader& l : list.Items()) {
        std::string type = l["type"].String();
        float dx = offsetX + (l["offsetx"].Exists() ? l["offsetx"].FloatInRange(-kExtent, kExtent) : 0);
        float dy = offsetY + (l["offsety"].Exists() ? l["offsety"].FloatInRange(-kExtent, kExtent) : 0);
        if (type == "group") {
            // Top-level layers have depth 0, so groups at depths 0 to 31 are entered and one at
            // depth 32 fails.
            if (depth >= kMaxGroupDepth)
                l["layers"].Fail("group layers nested at most " + std::to_string(kMaxGroupDepth) + " deep");
            ReadLayers(l["layers"], dx, dy, out, depth + 1, objects);
            continue;
        }
        TiledLayer layer;
        layer.id = l["id"].IntOr(0);
        layer.name = l["name"].String();
        layer.className = l["class"].StringOr("");
        layer.visible = l["visible"].BoolOr(true);
        // Objects already have this shift in their x and y, so adding it again would count it
        // twice; tiles carry it only here.
        layer.offsetX = dx;
        layer.offsetY = dy;
        layer.properties = TiledProperties::Read(l["properties"]);
        if (type == "objectgroup") {
            layer.kind = TiledLayer::Kind::Objects;
            for (const JsonReader& o : l["objects"].Items()) {
                // Each object becomes things in play: the count is bounded before any is read.
                if (++objects > TiledMap::kMaxObjects)
                    o.Fail("expected at most " + std::to_string(TiledMap::kMaxObjects) + " objects in a map");
                layer.objects.push_back(ReadObject(o, dx, dy));
            }
        } else if (type == "tilelayer") {
            layer.kind = TiledLayer::Kind::Tiles;
            layer.width = l["width"].IntInRange(0, 100000);
            layer.height = l["height"].IntInRange(0, 100000);
            if (l["encoding"].StringOr("csv") != "csv")
                l["encoding"].Fail("expected \"csv\" (save tile layers as CSV)");
            // The same number as minimum and maximum asks for exactly one id per cell. The cast
            // comes before the multiplication because 100000 x 100000 does not fit a 32-bit int.
            auto data =
                l["data"].Items(std::size_t(layer.width) * layer.height, std::size_t(layer.width) * layer.height);
            for (const JsonReader& gid : data) {
                // Tiled keeps flip flags in the top bits of an id, so tile 1 flipped horizontally
                // is 2147483649, too large for an int. The flags stay in the stored value.
                double v = gid.Double();
                // The range is tested before the cast, which is undefined for a double outside it.
                // The round trip then catches fractions: 1.5 becomes 1 and no longer matches.
                if (v < 0 || v > 4294967295.0 || v != static_cast<double>(static_cast<std::uint32_t>(v)))
                    gid.Fail("expected a tile id from 0 to 4294967295, found " + gid.Json().dump());
                layer.tiles.push_back(static_cast<std::uint32_t>(v));
            }
        } else if (type == "imagelayer") {
            layer.kind = TiledLayer::Kind::Image;
        } else {
            l["type"].Fail("expected tilelayer, objectgroup, imagelayer or group, found \"" + type + "\"");
        }
        out.push_back(std::move(layer));
    }
}

}  // namespace

TiledMap TiledMap::Load(const std::filesystem::path& path) { return Read(JsonFile::Load(path)); }

TiledMap TiledMap::Read(const JsonReader& root) {
    TiledMap map;
    map.file = root.File();
    map.width = root["width"].IntInRange(0, 100000);
    map.height = root["height"].IntInRange(0, 100000);
    map.tileWidth = root["tilewidth"].IntInRange(1, 100000);
    map.tileHeight = root["tileheight"].IntInRange(1, 100000);
    map.orientation = root["orientation"].StringOr("orthogonal");
    if (root["infinite"].BoolOr(false))
        root["infinite"].Fail("expected a finite map (infinite maps are not supported)");
    map.properties = TiledProperties::Read(root["properties"]);
    // Widened to 64 bits first, since both factors may reach 100000 and their product would
    // overflow an int.
    if (std::int64_t{map.width} * map.tileWidth > kMaxExtentPixels)
        root["width"].Fail("expected a map at most " + std::to_string(kMaxExtentPixels) + " px wide");
    if (std::int64_t{map.height} * map.tileHeight > kMaxExtentPixels)
        root["height"].Fail("expected a map at most " + std::to_string(kMaxExtentPixels) + " px high");
    std::size_t objects = 0;
    ReadLayers(root["layers"], 0, 0, map.layers, 0, objects);
    return map;
}

// Gives the first match in file order when names repeat, or null. The pointer is into layers, so
// it lasts only while that vector is unchanged.
const TiledLayer* TiledMap::FindLayer(const std::string& name) const {
    for (const auto& layer : layers)
        if (layer.name == name) return &layer;
    return nullptr;
}

// Hidden objects and those in hidden layers are included. The pointers refer into this map and
// must not outlive it or a change to its layers.
std::vector<const TiledObject*> TiledMap::ObjectsOfClass(const std::string& className) const {
    std::vector<const TiledObject*> result;
    for (const auto& layer : layers)
        for (const auto& obj : layer.objects)
            if (obj.className == className) result.push_back(&obj);
    return result;
}

}  // namespace engine
