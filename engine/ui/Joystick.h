#pragma once

// The on-screen stick. A press that no UI element takes, inside the joystick's rectangle (the play
// area), makes the stick appear under it; while it is held, onMove gets the knob's offset from the
// press point over the radius (length at most 1) every frame, and onRelease fires once when it is
// let go. Arrow keys, WASD and a gamepad's left stick drive the same two callbacks.

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Joystick : public Graphic {
  public:
    std::string baseImage;
    std::string knobImage;
    float baseSize = 320;  // canvas units
    float knobSize = 150;
    float radius = 160;     // knob travel for a full-length vector
    float deadZone = 0.2f;  // of a gamepad stick's range
    bool alwaysVisible = false;
    Vec2 restPosition{540, 360};  // canvas units; where an always-visible stick waits
    std::function<void(Vec2)> onMove;
    std::function<void()> onRelease;

    Joystick() { raycastTarget = false; }

    bool InPlayArea(Vec2 canvasPoint) const;
    bool isHeld() const { return pointerHeld_; }
    bool isActive() const { return active_; }
    Vec2 vector() const { return vector_; }

    // Pointer drags in canvas units.
    void BeginDrag(long long pointerId, Vec2 canvasPoint);
    void Drag(Vec2 canvasPoint);
    void EndDrag();
    long long pointerId() const { return pointerId_; }

    // Once a frame, after the frame's events: reports the vector (pointer, else keys, else pad).
    void Step(Vec2 keys, Vec2 pad);
    // A stick's raw value with the dead zone removed and the rest rescaled to 0..1.
    static Vec2 ApplyDeadZone(Vec2 raw, float deadZone);

    void Draw(const UiDrawContext& ctx) override;
    void OnDisable() override;

  private:
    bool pointerHeld_ = false;
    bool active_ = false;
    long long pointerId_ = 0;
    Vec2 origin_, current_;
    Vec2 vector_;
};

}  // namespace engine
