#pragma once

// Makes the SDL renderer of a window. A GPU draws through the accelerated renderer with vsync.
// When the only GL there is rasterises on the CPU (Mesa's llvmpipe or softpipe), SDL's own software
// renderer draws the same frames straight into the window for a fraction of the CPU time, so it is
// used instead (unless SDL_RENDER_DRIVER names a driver), and as it cannot wait for the display,
// frames are paced to the display's refresh here. The software renderer asked for by option or by
// name is made and paced the same way.

#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class WindowRenderer {
  public:
    // With software the software renderer is asked for from the start. nullptr when no renderer
    // can be made.
    SDL_Renderer* Create(SDL_Window* window, bool software, bool vsync);
    // Whether frames wait here instead of on the display.
    bool paces() const { return pace_; }
    // Waits out the rest of this frame's share of the display's refresh, when pacing.
    void Pace();
    // Why the software renderer draws instead of the GL one; empty when it does not.
    const std::string& replacedGl() const { return replacedGl_; }

    // Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
    static bool IsSoftwareGl(const std::string& glRenderer);

  private:
    bool pace_ = false;
    std::uint64_t period_ = 0;  // performance counter ticks per frame
    std::uint64_t next_ = 0;
    std::string replacedGl_;
};

}  // namespace engine
