#pragma once

// Keeps an object's depth in step with its height on the screen: lower objects are nearer the
// camera and draw over the ones behind them. Everything that stands on the ground draws on one
// layer and order, so that depth alone decides, measured at the feet.

#include "engine/core/Component.h"

namespace game {

class AutoSorting : public engine::Component {
  public:
    static constexpr const char* kLayer = "Platform";
    static constexpr int kOrder = 6;

    // Where the feet are, in world units above the object's position (negative: below it).
    float feet = 0;
    // A still object is sorted once, before its first frame.
    bool still = false;

    void Start() override;
    void Update() override;

    // The depth of something whose feet stand at height y.
    static float DepthAt(float y) { return y / 100.0f; }

  private:
    void Sort();
};

}  // namespace game
