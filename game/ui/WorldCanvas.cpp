/*
 * Moves the content to the canvas point under the object's world position and rescales it on every
 * draw.
 */
#include "game/ui/WorldCanvas.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game {

void WorldCanvas::Draw(const engine::UiDrawContext& ctx) {
    auto* rect = content.Get();
    engine::Camera* camera = engine::Camera::Main(engine());
    if (!rect || !camera || ctx.scale <= 0) return;
    int h = ctx.renderer.height() - engine().screen().bottomInset;
    engine::Vec2 screen = camera->WorldToScreen(transform().position(), ctx.renderer.width(), h);
    // Pixels per world unit on screen over those the canvas gives it: 96 on screen at canvas scale
    // 0.5 gives 96 / 48 = 2.
    float zoom = camera->PixelsPerUnit(h) / (ctx.scale * kCanvasUnitsPerWorldUnit);
    engine::Vec3 s = transform().lossyScale();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = ctx.canvasToScreen.Inverse().Apply(screen);
    rect->transform().SetLocalScale({s.x * zoom, s.y * zoom, 1});
}

}  // namespace game
