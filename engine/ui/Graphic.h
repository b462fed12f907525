#pragma once

// Base of the UI elements that draw (images, texts, the joystick). A graphic sits on an object with
// a RectTransform; with raycastTarget it catches presses over its rectangle.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;

    virtual void Draw(const UiDrawContext& ctx) = 0;
    // The element's space; an object without a RectTransform uses its parent's rectangle.
    UiSpace Space() const { return RectTransform::SpaceOf(gameObject()); }
    bool ContainsCanvasPoint(Vec2 p) const;
    // The colour drawn: colour times the tint a button sets for its pressed and disabled looks.
    Color DrawColor() const;
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

  protected:
    // Screen corners (TL, TR, BR, BL) of a rectangle in this element's space.
    static void Corners(const UiDrawContext& ctx, const Affine2& toCanvas, const Rect& r, Vec2 out[4]);

  private:
    Color tint_;
};

}  // namespace engine
