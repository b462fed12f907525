#pragma once

// The boss. Its remaining hit points are shared by every appearance and kept in the save.

#include "engine/core/Component.h"

namespace game {

class BossController : public engine::Component {
  public:
    static int currentHp;
};

}  // namespace game
