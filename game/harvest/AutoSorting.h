#pragma once

// Sets an object's z from where its feet stand, so whatever is lower on the screen draws over what
// stands behind it. Everything standing on the ground shares one layer and order for this to decide.

#include "engine/core/Component.h"

namespace game {

class AutoSorting : public engine::Component {
  public:
    static constexpr const char* kLayer = "Platform";
    static constexpr int kOrder = 6;

    // Where the feet are, in world units above the object's position (negative: below it).
    float feet = 0;
    // A still object is sorted once, before its first frame, and then drops this component.
    bool still = false;

    void Start() override;
    void Update() override;

    // The depth of something whose feet stand at height y.
    static float DepthAt(float y) { return y / 100.0f; }

  private:
    void Sort();
};

}  // namespace game
