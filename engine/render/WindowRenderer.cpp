#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {
constexpr unsigned kGlRenderer = 0x1F01;

// The GL_RENDERER string of the renderer's context; empty for a renderer without GL.
std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    const std::string name = info.name;
    // Matches driver names that begin with opengl, the ES ones too. glGetString answers for the
    // current context, so there must be one.
    if (name.rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : std::string();
}
}  // namespace

// An empty name matches nothing, so a renderer without GL is kept.
bool WindowRenderer::IsSoftwareGl(const std::string& glRenderer) {
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

SDL_Renderer* WindowRenderer::Create(SDL_Window* window, bool software, bool vsync) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // SDL's software renderer asked for by name draws straight into the window too, not through a
    // GL texture of the window's pixels.
    if (software || (driver && SDL_strcasecmp(driver, "software") == 0))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer && !software && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        const std::string gl = GlRendererOf(renderer);
        if (IsSoftwareGl(gl)) {
            SDL_DestroyRenderer(renderer);
            // Drawn into the window's own pixels, not through a GL texture.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            if (renderer) {
                replacedGl_ = gl;
                pace_ = vsync;
            } else {
                renderer = SDL_CreateRenderer(window, -1, flags);
            }
        }
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // However it came to be chosen, the software renderer cannot wait for the display.
    SDL_RendererInfo info{};
    if (renderer && vsync && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
        SDL_strcmp(info.name, "software") == 0)
        pace_ = true;
    if (pace_) {
        SDL_DisplayMode mode{};
        int hz = SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) == 0 &&
                         mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : 60;
        period_ = SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(hz);
    }
    return renderer;
}

void WindowRenderer::Pace() {
    if (!pace_) return;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // The first frame, or one so late that catching up would rush the next ones.
    if (next_ == 0 || now > next_ + period_) {
        next_ = now + period_;
        return;
    }
    // To the nearest millisecond: the schedule, not the wake-up, keeps the rate.
    if (now < next_) {
        // Half a second's worth of ticks is added to round: 7.6 ms left waits 8, 0.4 ms does not
        // wait.
        const std::uint64_t ms =
            ((next_ - now) * 1000 + SDL_GetPerformanceFrequency() / 2) / SDL_GetPerformanceFrequency();
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
    }
    // Counted on from the due time, not from now, so a frame 5 ms late leaves the next one a wait
    // 5 ms shorter.
    next_ += period_;
}

}  // namespace engine
