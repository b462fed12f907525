#pragma once

// The boss's lane: the rectangle between its start marker (child 0) and its end marker (child 2).
// A boss rises at the lane's left edge, wanders inside it and leaves it over the right edge.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class PointBossMove : public engine::Component {
  public:
    engine::Handle<engine::Transform> pointStart;
    engine::Handle<engine::Transform> pointEnd;

    void OnCreate() override;
};

}  // namespace game
