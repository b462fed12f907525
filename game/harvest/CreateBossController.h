#pragma once

// Brings a boss after a countdown. The seconds left are kept in the save.

#include "engine/core/Component.h"

namespace game {

class CreateBossController : public engine::Component {
  public:
    static float timeCountDown;
};

}  // namespace game
