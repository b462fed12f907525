#pragma once

// Sizes a full-screen rectangle (the map-choice backdrop) to the device's height-to-width ratio,
// so tall and square screens alike are covered.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ObjectAspectRatio : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> objectScale;

    void OnCreate() override { SetAspectRatioSelectMap(); }
    void SetAspectRatioSelectMap();

    // The ratio height / width rounded to one decimal, halves to even.
    static float RoundedRatio(int width, int height);
    // The rectangle's size for a rounded ratio.
    static engine::Vec2 SizeFor(float ratio);
};

}  // namespace game
