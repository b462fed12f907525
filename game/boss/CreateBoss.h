#pragma once

// How the boss finds the scene's countdown: CreateBoss::Instance().

#include "game/boss/CreateBossController.h"
#include "game/core/Singleton.h"

namespace game {

class CreateBoss : public SingletonComponent<CreateBossController> {};

}  // namespace game
