/*
 * Registers the "replay" feature, whose wiring adds a ReplaySaver to the running engine, or does
 * nothing when there is none.
 */
#include "game/replay/ReplayFeature.h"

#include "engine/core/Engine.h"
#include "game/replay/ReplaySaver.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void ReplayFeature::Register() {
    Feature f;
    f.name = "replay";
    f.wire = [](GameplayContext&) {
        if (engine::Engine* e = engine::Engine::CurrentOrNull()) ReplaySaver::Add(*e);
    };
    Features::Add(std::move(f));
}

}  // namespace game
