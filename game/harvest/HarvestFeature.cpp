/*
 * Hands the feature registry one entry that pairs the two tuning files with the template builder,
 * which runs later, when it is called with an engine.
 */
#include "game/harvest/HarvestFeature.h"

#include "game/harvest/BladeTuning.h"
#include "game/harvest/HarvestTemplates.h"
#include "game/harvest/HarvestTuning.h"
#include "game/wiring/Features.h"

namespace game {

void HarvestFeature::Register() {
    Feature f;
    f.name = "harvest";
    f.tuning = {
        TuningLoader::Keeping<BladeTuning>({"blades.json"}),
        TuningLoader::Keeping<HarvestTuning>({"harvest.json"}),
    };
    f.templates = [](engine::Engine& e) { HarvestTemplates::Register(e); };
    Features::Add(std::move(f));
}

}  // namespace game
