/*
 * Starts a routine on Start that waits timeToDestroy seconds, then has the engine destroy the
 * owning object.
 */
#include "game/harvest/AutoDestroy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void AutoDestroy::Start() { StartRoutine(_DestroyObj()); }

engine::Routine AutoDestroy::_DestroyObj() {
    co_await engine::Wait(timeToDestroy);
    engine().Destroy(&gameObject());
}

}  // namespace game
