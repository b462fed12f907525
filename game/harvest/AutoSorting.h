#pragma once

// Keeps a moving object's depth in step with its height on the screen: lower objects are nearer
// the camera and draw over the ones behind them.

#include "engine/core/Component.h"

namespace game {

class AutoSorting : public engine::Component {
  public:
    void Update() override;
};

}  // namespace game
