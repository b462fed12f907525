#include "game/boss/BossFeature.h"

#include "game/boss/BossLane.h"
#include "game/boss/BossTemplates.h"
#include "game/boss/BossTuning.h"
#include "game/wiring/Features.h"

namespace game {

void BossFeature::Register() {
    Feature f;
    f.name = "boss";
    f.mapClasses = {{"bossLane", BossLane::Build}};
    f.tuning = {
        TuningLoader::Keeping<BossTuning>({"boss.json"}, &BossTuning::CheckedFrom),
        // The lanes of the maps the stages use; no file of its own.
        {{}, [](const std::filesystem::path& dir) { BossLane::CheckLayouts(dir.parent_path()); }},
    };
    f.templates = [](engine::Engine& e) { BossTemplates::Register(e); };
    Features::Add(std::move(f));
}

}  // namespace game
