/*
 * Holds a button's interactable and pressed state and turns each change into a tint.
 * SetInteractable, SetPressed and OnDisable store their flag first and then call ApplyLook, which
 * chooses the colour from both.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    // Drops a held press, so that making the button interactable again shows normalColor and not
    // pressedColor.
    if (!on) pressed_ = false;
    ApplyLook();
}

bool Button::IsPressable() const { return interactable_ && IsActiveAndEnabled(); }

bool Button::ContainsCanvasPoint(Vec2 p) const {
    if (auto* rt = GetComponent<RectTransform>()) return rt->ContainsCanvasPoint(p);
    if (Graphic* g = Target()) return g->ContainsCanvasPoint(p);
    return false;
}

void Button::Click() {
    if (!IsPressable() || !onClick) return;
    // A handler may replace onClick (or destroy the button): call a copy.
    auto fn = onClick;
    fn();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyLook();
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    ApplyLook();
}

void Button::ApplyLook() {
    if (Graphic* g = Target()) g->SetTint(!interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace engine
