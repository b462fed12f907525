/*
 * Registers the "tables" feature, whose tuning entry ties the five named data files to GameTables.
 */
#include "game/core/TablesFeature.h"

#include "game/core/GameTables.h"
#include "game/wiring/Features.h"

namespace game {

void TablesFeature::Register() {
    Feature f;
    f.name = "tables";
    f.tuning = {TuningLoader::Keeping<GameTables>(
        {"produce.json", "quests.json", "bosses.json", "skins.json", "progression.json"})};
    Features::Add(std::move(f));
}

}  // namespace game
