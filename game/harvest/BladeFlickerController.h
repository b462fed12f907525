#pragma once

// Makes one blade blink white and red while the ring is strained.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class BladeFlickerController final : public engine::Component {
  public:
    engine::Handle<engine::SpriteRenderer> spriteRender;

    void OnCreate() override;
    // White now, red 0.25 s later.
    void ColorNormal();
    // Red now, white 0.15 s later.
    void ColorZero();
    void Flicker();
    // Stops the blinking and leaves the blade white.
    void CancelFlicker();

  private:
    // Set while a colour change may be scheduled: the ring stops the blinking of every blade each
    // frame nothing is in reach, and most frames there is nothing to stop.
    bool blinking_ = false;
};

}  // namespace game
