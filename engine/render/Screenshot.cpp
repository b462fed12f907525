/*
 * Renders one frame of the engine into an offscreen renderer and writes it out as a PNG. The
 * engine's own screen values and the render system's renderer are swapped for the shot and put
 * back before returning, whether or not the save worked.
 */
#include "engine/render/Screenshot.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SmoothScaling.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool SaveScreenshot(Engine& engine, const std::string& path, int width, int height) {
    // Filtered as a window draws it, not picked by nearest pixel.
    SmoothScaling smooth;
    auto offscreen = OffscreenRenderer::Create(width, height);
    // Nothing in the engine has been changed yet, so there is nothing to restore.
    if (!offscreen) return false;
    OffscreenRenderer* target = offscreen.get();
    RenderSystem* render = RenderSystem::Install(engine);
    Screen saved = engine.screen();
    engine.screen().width = width;
    engine.screen().height = height;
    // The inset keeps its height in canvas units at the new size.
    float was = Canvas::ScaleFor(static_cast<float>(saved.width), static_cast<float>(saved.height),
                                 {Canvas::kReferenceWidth, Canvas::kReferenceHeight});
    float now = Canvas::ScaleFor(static_cast<float>(width), static_cast<float>(height),
                                 {Canvas::kReferenceWidth, Canvas::kReferenceHeight});
    // Scaled by the ratio of the two canvas scales: 100 pixels at scale 2 become 50 at scale 1.
    engine.screen().bottomInset = static_cast<int>(std::lround(saved.bottomInset * now / was));
    auto previous = render->SetRenderer(std::move(offscreen));
    render->DrawFrame(engine, false);
    // Must come before the next line, which hands back the offscreen renderer and destroys it,
    // leaving target dangling.
    bool ok = target->SavePng(path);
    render->SetRenderer(std::move(previous));
    engine.screen() = saved;
    return ok;
}

}  // namespace engine
