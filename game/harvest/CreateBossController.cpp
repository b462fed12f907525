/*
 * Defines the static countdown, which is 0 at program start.
 */
#include "game/harvest/CreateBossController.h"

namespace game {

float CreateBossController::timeCountDown = 0;

}  // namespace game
