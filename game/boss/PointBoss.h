#pragma once

// How the boss finds the scene's lane: PointBoss::Instance().

#include "game/boss/PointBossMove.h"
#include "game/core/Singleton.h"

namespace game {

class PointBoss : public SingletonComponent<PointBossMove> {};

}  // namespace game
