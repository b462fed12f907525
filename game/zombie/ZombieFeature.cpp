#include "game/zombie/ZombieFeature.h"

#include "game/core/GameManager.h"
#include "game/wiring/Features.h"
#include "game/zombie/ZombieBotSkill.h"
#include "game/zombie/ZombieTemplates.h"
#include "game/zombie/ZombieTuning.h"
#include "game/zombie/ZombieZone.h"

namespace game {

void ZombieFeature::Register() {
    Feature f;
    f.name = "zombies";
    // Nothing reads it any more; saves carry it, so it goes back out as it came in.
    f.storeKeys = {StoreKey::Float(23, "timeSpawnZombieGem", &GameManager::timeSpawnZombieGem, 0)};
    f.mapClasses = {{"zombieZone", ZombieZone::Build}};
    f.tuning = {
        TuningLoader::Keeping<ZombieTuning>({"zombies.json"}),
        // The zones of the maps the stages use; no file of its own.
        {{}, [](const std::filesystem::path& dir) { ZombieZone::CheckLayouts(dir.parent_path()); }},
    };
    f.templates = [](engine::Engine& e) { ZombieTemplates::Register(e); };
    f.botSkills = {ZombieBotSkill::Skill()};
    Features::Add(std::move(f));
}

}  // namespace game
