#pragma once

// A pressable UI element. A press that lands on its graphic (or a child's) shows the pressed tint;
// releasing inside the button's rectangle fires onClick. A button that is not interactable shows
// the disabled tint and lets presses through to what lies below.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;

class Button : public Component {
  public:
    std::function<void()> onClick;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The graphic tinted; empty: the first graphic on this object.
    Handle<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool isPressed() const { return pressed_; }
    // Takes presses now: interactable, enabled and active.
    bool IsPressable() const;
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;
    // Fires onClick as a release would, if the button is pressable.
    void Click();

    void OnEnable() override { ApplyLook(); }
    void OnDisable() override;

  private:
    friend class InputSystem;
    friend class FocusNavigator;
    void SetPressed(bool pressed);
    void ApplyLook();
    Graphic* Target() const;

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
