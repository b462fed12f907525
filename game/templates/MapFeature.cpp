/*
 * Adds the "maps" feature, whose tuning is the stage-to-layout rule kept from maps.json.
 */
#include "game/templates/MapFeature.h"

#include "game/templates/MapTemplates.h"
#include "game/wiring/Features.h"

namespace game {

void MapFeature::Register() {
    Feature f;
    f.name = "maps";
    f.tuning = {TuningLoader::Keeping<MapRule>({"maps.json"})};
    Features::Add(std::move(f));
}

}  // namespace game
