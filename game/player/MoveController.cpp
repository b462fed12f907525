/*
 * Steps the object by direction, speed and frame time; a longer direction vector gives a longer
 * step.
 */
#include "game/player/MoveController.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void MoveController::Move(engine::Vec3 dir) {
    if (!isAllowMove) return;
    direction = dir;
    transform().SetPosition(transform().position() + dir * (speed * engine().time().deltaTime));
}

}  // namespace game
