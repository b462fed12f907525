#pragma once

// Lets a canvas float in the world: its content is placed over the world point of the canvas's
// object (a popup over the farmer's head) and scaled with that object and the camera's zoom. It
// sits on the canvas object and places the content when drawn, before the content draws, so the
// text matches the camera and screen size of the very frame being drawn.

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

class WorldCanvas : public engine::Graphic {
  public:
    // Canvas units in one world unit when the camera shows 20 units down the 1920-unit canvas.
    static constexpr float kCanvasUnitsPerWorldUnit = 96;

    engine::Handle<engine::RectTransform> content;

    WorldCanvas() { raycastTarget = false; }
    void Draw(const engine::UiDrawContext& ctx) override;
};

}  // namespace game
