/*
 * Defines the static hit-point count, which is 0 at program start.
 */
#include "game/harvest/BossController.h"

namespace game {

int BossController::currentHp = 0;

}  // namespace game
