#pragma once

// An orthographic camera looking down the z axis at its transform's x and y. orthographicSize is
// half the view's height in world units; the width follows the screen's aspect. Screen
// coordinates are pixels from the top-left corner, y down.

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 10;
    Color backgroundColor{0.2f, 0.3f, 0.25f, 1};

    // The first active camera, or nullptr.
    static Camera* Main(Engine& engine);

    // Screen size defaults to the engine's screen above its bottom inset.
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world, int screenWidth, int screenHeight) const;
    Vec3 ScreenToWorld(Vec2 screen, int screenWidth, int screenHeight) const;
    Rect ViewRect() const;
    Rect ViewRect(int screenWidth, int screenHeight) const;
    float PixelsPerUnit(int screenHeight) const;
    Affine2 WorldToScreenMatrix(int screenWidth, int screenHeight) const;
};

}  // namespace engine
