// A stage layout read from a damaged Tiled file: it loads or a data error names what is wrong, and a
// loaded map's farmer routes can be checked.
#include <cstddef>
#include <cstdint>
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
    } catch (const engine::DataError&) {
    }
    return 0;
}
