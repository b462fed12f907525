#include "engine/render/Camera.h"

#include "engine/core/Engine.h"

namespace engine {

Camera* Camera::Main(Engine& engine) { return engine.FindFirst<Camera>(); }

float Camera::PixelsPerUnit(int screenHeight) const {
    return orthographicSize > 0 ? screenHeight / (2 * orthographicSize) : 1;
}

Affine2 Camera::WorldToScreenMatrix(int w, int h) const {
    float ppu = PixelsPerUnit(h);
    Vec2 c = transform().position().xy();
    // y flips: world y is up, screen y is down.
    return Affine2::Translate({w / 2.f, h / 2.f}) * Affine2::Scale({ppu, -ppu}) * Affine2::Translate(c * -1);
}

Vec2 Camera::WorldToScreen(Vec3 world, int w, int h) const { return WorldToScreenMatrix(w, h).Apply(world.xy()); }

Vec3 Camera::ScreenToWorld(Vec2 screen, int w, int h) const {
    return Vec3(WorldToScreenMatrix(w, h).Inverse().Apply(screen));
}

Rect Camera::ViewRect(int w, int h) const {
    float halfH = orthographicSize, halfW = h > 0 ? orthographicSize * w / h : 0;
    Vec2 c = transform().position().xy();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

// The view ends above the screen's bottom inset; screen y still counts from the top edge.
Vec2 Camera::WorldToScreen(Vec3 world) const {
    auto& s = engine().screen();
    return WorldToScreen(world, s.width, s.SafeHeight());
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    auto& s = engine().screen();
    return ScreenToWorld(screen, s.width, s.SafeHeight());
}

Rect Camera::ViewRect() const {
    auto& s = engine().screen();
    return ViewRect(s.width, s.SafeHeight());
}

}  // namespace engine
