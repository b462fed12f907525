#pragma once

// The renderer on an SDL_Renderer, shared by the window and the offscreen renderer. An image quad
// that is an upright rectangle is copied, a turned or mirrored rectangle goes through
// SDL_RenderCopyExF, and any other shape (skewed skeleton parts, radial fills) through
// SDL_RenderGeometry. An opaque picture drawn upright at full alpha is copied without blending, and
// a texture copied at its own size is sampled by nearest pixel (the same pixels, less work for a
// GPU or a software GL); both give the same frame as blending and filtering would. A window's
// renderer makes textures for pictures asked for ahead in the background. On SDL's software
// renderer plain rectangles (a panel's shade) are blended into the target's pixels here, to the
// same bytes SDL's blender gives, in a loop the compiler widens: SDL's goes pixel by pixel.

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <map>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class SdlRenderer : public Renderer {
  public:
    // With ownsRenderer the SDL renderer is destroyed with this object.
    SdlRenderer(SDL_Renderer* renderer, bool ownsRenderer) : SdlRenderer(renderer, ownsRenderer, true) {}
    ~SdlRenderer() override;

    int width() const override;
    int height() const override;
    bool mayShowLate() const override { return textures_.backgroundLoading(); }
    bool CopyRect(const ImageDraw& draw, PixelRect& rect, bool& opaque) override;
    bool ImageReady(const ImageRef& image, int rasterWidth, int rasterHeight) override;
    void PrefetchImage(const ImageRef& image, int rasterWidth, int rasterHeight) override;
    void PrefetchDrawnImage(const ImageRef& image, int drawnWidth, int drawnHeight) override;
    void BeginFrame(Color clear) override;
    void DrawImage(const ImageDraw& draw) override;
    void DrawMesh(const MeshDraw& draw) override;
    void DrawSurface(const SurfaceDraw& draw) override;
    void EndFrame() override;

    SDL_Renderer* sdl() const { return renderer_; }
    // Seconds the last frame's present took (for SDL's software renderer most of the drawing: its
    // queued copies run there).
    double lastPresentSeconds() const { return lastPresent_; }
    TextureCache& textures() { return textures_; }
    // Draws a texture onto the quad; shared by images and surfaces. A copy at the texture's own size
    // may be given the parts of its rectangle to draw.
    void DrawTextureQuad(SDL_Texture* texture, const Vec2* corners, float u0, float v0, float u1, float v1, Color color,
                         const PixelRect* parts = nullptr, int partCount = 0);

  protected:
    SdlRenderer(SDL_Renderer* renderer, bool ownsRenderer, bool backgroundLoading);
    // A plain rectangle in the draw colour, blended.
    void FillRect(const SDL_FRect& rect, SDL_Color color);
    // The pixels SDL's software renderer draws into, for blending rectangles here; nullptr to leave
    // them to SDL (another renderer, or a target it cannot be sure of).
    virtual SDL_Surface* BlendTarget();
    // Blends the rectangle, clipped to the surface, into a 32-bit surface of 8-bit channels; false
    // for any other format.
    static bool BlendRect(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);
    // Makes pictures in the order of channels of this target format (an SDL_PixelFormatEnum).
    void UsePicturesFor(std::uint32_t target);
    // Frees the textures and, if owned, the SDL renderer; later draws do nothing.
    void DestroyRenderer();
    // Whether EndFrame presents (a window) or leaves the pixels in place (offscreen).
    bool present_ = true;

  private:
    // How a quad lands on screen: its sides, and for a rectangle of a texture the source region,
    // its turn and mirroring, and for a copy at its own size the whole pixels it is copied to.
    struct Placement {
        float ew = 0, fh = 0;
        bool rectangular = false, axisAligned = false, upright = false, exact = false;
        Vec2 centre;
        SDL_Rect src{}, copy{};
        double angle = 0;
        int flip = 0;
    };
    // False for a quad too thin to draw.
    static bool Place(SDL_Texture* texture, const Vec2* corners, float u0, float v0, float u1, float v1,
                      Placement& out);
    // The frame's clear, made before its first draw unless the frame is covered.
    void ClearIfDue();
    // The texture a draw shows: the picture at its raster size, or its stand-in while that is made.
    SDL_Texture* TextureFor(const ImageDraw& draw);
    // The software renderer's pixels and its viewport in them, when drawing by hand gives what SDL
    // would draw (no scale, no clip); false otherwise.
    bool TargetArea(SDL_Surface*& target, SDL_Rect& viewport);
    // A copy at the texture's own size, untinted, blended by hand from the texture's pixel runs;
    // false when it cannot be (no runs, another renderer, another channel order).
    bool CopyByHand(SDL_Texture* texture, const Placement& p, const PixelRect* parts, int partCount);
    // Sets the texture's filter for a draw: nearest for a copy at its own size, its own otherwise.
    void UseFilter(SDL_Texture* texture, bool exact);

    struct SurfaceTexture {
        SDL_Texture* texture = nullptr;
        long lastFrame = 0;
    };

    SDL_Renderer* renderer_;
    bool owns_;
    // SDL's software renderer drawing into this window's surface (nullptr: another renderer).
    SDL_Window* softwareWindow_ = nullptr;
    TextureCache textures_;
    std::map<std::uint64_t, SurfaceTexture> surfaces_;
    long frame_ = 0;
    SDL_Color clear_{0, 0, 0, 255};
    bool clearDue_ = false;
    double lastPresent_ = 0;
};

}  // namespace engine
