#pragma once

// A software renderer drawing into an RGBA surface in memory: screenshots, headless checks and the
// sprite benchmark. Needs no window and no video driver.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

class OffscreenRenderer : public SdlRenderer {
  public:
    // nullptr when SDL cannot make the surface or the renderer. The surface is RGBA unless another
    // pixel format (an SDL_PixelFormatEnum) is given, such as a window's.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height, std::uint32_t format = 0);
    ~OffscreenRenderer() override;

    SDL_Surface* surface() const { return surface_; }
    // 0xRRGGBBAA of one pixel; 0 outside the surface.
    std::uint32_t PixelAt(int x, int y) const;
    bool SavePng(const std::string& path) const;

  protected:
    SDL_Surface* BlendTarget() override;

  private:
    OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Surface* surface_;
};

}  // namespace engine
