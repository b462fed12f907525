// A stage layout read from a damaged Tiled file: it loads or a data error names what is wrong, a
// loaded map keeps within the map bounds, and its farmer routes and build costs can be checked.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"
#include "engine/io/TiledMap.h"
#include "game/templates/MapTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        engine::TiledMap map = engine::TiledMap::Read(engine::JsonFile::Parse(text, "maps/Fuzz.tmj"));
        game::MapTemplates::CheckFarmerRoutes(map);
        game::MapTemplates::CheckCosts(map);
        std::size_t objects = 0;
        for (const auto& layer : map.layers)
            for (const auto& o : layer.objects) {
                ++objects;
                const float extent = engine::TiledMap::kMaxExtentPixels;
                if (!(o.width >= 0 && o.width <= extent && o.height >= 0 && o.height <= extent && o.x >= -extent &&
                      o.x <= extent && o.y >= -extent && o.y <= extent))
                    std::abort();
            }
        if (objects > engine::TiledMap::kMaxObjects) std::abort();
    } catch (const engine::DataError&) {
    }
    return 0;
}
