/*
 * Turns parsed Tiled JSON into a TiledMap. Load parses the file and hands its root to Read, which
 * checks the map's own fields and then lets ReadLayers walk the layer tree, calling ReadObject for
 * each object. Offsets are summed on the way down, so the flat layer list holds final positions.
 * The lookups at the end search that list and return pointers into it.
 */
#include "engine/io/TiledMap.h"

#include "engine/io/JsonFile.h"

namespace engine {
namespace {

// An absent list is no error and gives no points. The callers ask for at least 3 points for a
// polygon and 2 for a polyline.
std::vector<Vec2> ReadPoints(const JsonReader& points, std::size_t minPoints) {
    std::vector<Vec2> result;
    if (!points.Exists()) return result;
    for (const JsonReader& p : points.Items(minPoints)) result.push_back({p["x"].Float(), p["y"].Float()});
    return result;
}

// The offsets are the sums for the layer and its groups. They go into x and y only, since polygon
// points are relative to the object.
TiledObject ReadObject(const JsonReader& o, float offsetX, float offsetY) {
    TiledObject obj;
    obj.path = o.Path();
    obj.id = o["id"].IntInRange(0, std::numeric_limits<int>::max());
    obj.name = o["name"].StringOr("");
    // "type" wins over "class"; with neither, the class name is empty.
    obj.className = o["type"].StringOr(o["class"].StringOr(""));
    obj.x = o["x"].Float() + offsetX;
    obj.y = o["y"].Float() + offsetY;
    obj.width = o["width"].FloatOr(0);
    obj.height = o["height"].FloatOr(0);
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

// Appends to one shared list while recursing, which is what flattens the groups. A group gets no
// entry of its own, and only its offset reaches its children. A group at offsetx 10 with a layer
// at offsetx 5 gives that layer offsetX 15, and an object at x 3 in it ends at 18, so the layer's
// offset must not be added to objects again.
void ReadLayers(const JsonReader& list, float offsetX, float offsetY, std::vector<TiledLayer>& out, int depth) {
    for (const JsonReader& l : list.Items()) {
        std::string type = l["type"].String();
        float dx = offsetX + l["offsetx"].FloatOr(0);
        float dy = offsetY + l["offsety"].FloatOr(0);
        if (type == "group") {
            // Top-level layers have depth 0, so the 32nd nested group (depth 31) is still read and
            // the 33rd is refused.
            if (depth >= kMaxGroupDepth)
                l["layers"].Fail("group layers nested at most " + std::to_string(kMaxGroupDepth) + " deep");
            ReadLayers(l["layers"], dx, dy, out, depth + 1);
            continue;
        }
        TiledLayer layer;
        layer.id = l["id"].IntOr(0);
        layer.name = l["name"].String();
        layer.className = l["class"].StringOr("");
        layer.visible = l["visible"].BoolOr(true);
        layer.offsetX = dx;
        layer.offsetY = dy;
        layer.properties = TiledProperties::Read(l["properties"]);
        if (type == "objectgroup") {
            layer.kind = TiledLayer::Kind::Objects;
            for (const JsonReader& o : l["objects"].Items()) layer.objects.push_back(ReadObject(o, dx, dy));
        } else if (type == "tilelayer") {
            layer.kind = TiledLayer::Kind::Tiles;
            layer.width = l["width"].IntInRange(0, 100000);
            layer.height = l["height"].IntInRange(0, 100000);
            if (l["encoding"].StringOr("csv") != "csv")
                l["encoding"].Fail("expected \"csv\" (save tile layers as CSV)");
            // The count must equal width times height exactly. Widening to size_t comes before the
            // multiplication because 100000 * 100000 does not fit in a 32-bit int.
            auto data =
                l["data"].Items(std::size_t(layer.width) * layer.height, std::size_t(layer.width) * layer.height);
            for (const JsonReader& gid : data) {
                // Read as a double because ids above 2147483647 do not fit in an int. The range
                // tests run before the cast, which is undefined for values out of range; the
                // comparison after it refuses fractions, as 3.5 casts to 3.
                double v = gid.Double();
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
    ReadLayers(root["layers"], 0, 0, map.layers, 0);
    return map;
}

const TiledLayer* TiledMap::FindLayer(const std::string& name) const {
    for (const auto& layer : layers)
        if (layer.name == name) return &layer;
    return nullptr;
}

// The pointers lead into this map's own vectors: they end with the map, or when its layers or
// objects are reallocated.
std::vector<const TiledObject*> TiledMap::ObjectsOfClass(const std::string& className) const {
    std::vector<const TiledObject*> result;
    for (const auto& layer : layers)
        for (const auto& obj : layer.objects)
            if (obj.className == className) result.push_back(&obj);
    return result;
}

}  // namespace engine
