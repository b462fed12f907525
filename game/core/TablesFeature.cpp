/*
 * Registers the five table files with a tuning step that loads them into a local DataGame. The
 * values are dropped straight away, so only whether the load succeeds matters here.
 */
#include "game/core/TablesFeature.h"

#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/wiring/Features.h"

namespace game {

void TablesFeature::Register() {
    Feature f;
    f.name = "tables";
    f.tuning = {{{"produce.json", "quests.json", "bosses.json", "skins.json", "progression.json"},
                 [](const std::filesystem::path& dir) {
                     DataGame data;
                     DataGameLoader::LoadFrom(dir, data);
                 }}};
    Features::Add(std::move(f));
}

}  // namespace game
