#pragma once

// The plain mover of the other characters (the boss): steps its object along a direction at its
// speed while moving is allowed.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class MoveController : public engine::Component {
  public:
    float speed = 0;

    bool IsAllowMove() const { return isAllowMove; }
    void SetIsAllowMove(bool allow) { isAllowMove = allow; }
    engine::Vec3 Direction() const { return direction; }

    virtual void Move(engine::Vec3 direction);

  protected:
    bool isAllowMove = true;
    engine::Vec3 direction;
};

}  // namespace game
