#include "engine/render/Screenshot.h"

#include "engine/core/Engine.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SmoothScaling.h"

namespace engine {

bool SaveScreenshot(Engine& engine, const std::string& path, int width, int height) {
    // Filtered as a window draws it, not picked by nearest pixel.
    SmoothScaling smooth;
    auto offscreen = OffscreenRenderer::Create(width, height);
    if (!offscreen) return false;
    OffscreenRenderer* target = offscreen.get();
    RenderSystem* render = RenderSystem::Install(engine);
    Screen saved = engine.screen();
    engine.screen().width = width;
    engine.screen().height = height;
    auto previous = render->SetRenderer(std::move(offscreen));
    render->DrawFrame(engine, false);
    bool ok = target->SavePng(path);
    render->SetRenderer(std::move(previous));
    engine.screen() = saved;
    return ok;
}

}  // namespace engine
