#pragma once

// A piece of the gameplay screen that a feature puts on the screen's object. The screen runs it
// from its own start and frame rather than the engine from the component's, so the piece's work
// keeps a fixed place among the screen's.

namespace game {

class ScreenPart {
  public:
    virtual ~ScreenPart() = default;
    // Within the screen's start, after the pets and the daily reward and before the banner.
    virtual void OnScreenStart() = 0;
    // First thing in the screen's frame.
    virtual void OnScreenUpdate(float dt) = 0;
};

}  // namespace game
