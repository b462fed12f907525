#include "game/factory/FactoryFeature.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/wiring/Features.h"

namespace game {

void FactoryFeature::Register() {
    Feature f;
    f.name = "factory";
    f.areas = {{"Factory", [](PlayerController& p, engine::GameObject&) { p.TriggerFactory(); }}};
    Features::Add(std::move(f));
}

}  // namespace game
