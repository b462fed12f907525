#pragma once

// What the world and the UI draw through. Everything arrives in screen pixels (y down), already
// placed: an image region mapped onto four corners, a textured triangle mesh, or a ready surface.
// Implementations: SdlRenderer (window or offscreen) and NullRenderer (records, draws nothing).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ImageRef.h"
#include "engine/render/PixelRegion.h"

struct SDL_Surface;

namespace engine {

struct ImageDraw {
    ImageRef image;  // empty fills the quad with the colour
    // Pixel size to rasterise SVG art at; 0 leaves it to the renderer. A texture drawn within a
    // pixel of its own size upright is drawn at exactly its size, on whole pixels.
    int rasterWidth = 0, rasterHeight = 0;
    // Corners of the drawn region on screen: top-left, top-right, bottom-right, bottom-left of the image.
    Vec2 corners[4];
    // Part of the image drawn, as fractions (v runs down the image).
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color color;
    // Drawn in place of the image (on the same corners) while the image's texture at its raster
    // size is still being made in the background, if this one's is at hand; empty for none.
    ImageRef standIn;
    int standInWidth = 0, standInHeight = 0;
    // For a draw the renderer copies pixel for pixel (CopyRect): only these parts of its screen
    // rectangle are drawn, the rest being hidden under opaque copies drawn after it; none: all.
    const PixelRect* parts = nullptr;
    int partCount = 0;
    // What the renderer found for this draw when asked for its copy rectangle, kept for drawing it
    // in the same frame; the renderer's own, nobody else sets it.
    mutable void* found = nullptr;
};

struct MeshVertex {
    Vec2 position;  // screen pixels
    Vec2 uv;        // fractions of the image
};

struct MeshDraw {
    ImageRef image;
    // Pixel size of the whole image as drawn, so SVG art is rasterised sharp.
    int rasterWidth = 0, rasterHeight = 0;
    // The size is the picture's own, one asked for ahead, rather than a drawn size to round up.
    bool exactRaster = false;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    Color color;
};

struct SurfaceDraw {
    SDL_Surface* surface = nullptr;  // owned by the caller; its pixels may not change under the same id
    std::uint64_t id = 0;            // names the surface's contents for the texture cache
    Vec2 corners[4];
    Color color;        // tint; text keeps its own colours and takes the alpha
    std::string label;  // what the surface shows (text), for recordings
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // False for renderers that never look at pixels: callers may skip rasterising text.
    virtual bool drawsPixels() const { return true; }
    // False when nobody looks at the frame at all (a headless run): the frame skips drawing and
    // only the visibility callbacks run.
    virtual bool wantsDraws() const { return true; }

    // Whether new pictures may show a frame or a few late to keep frames short (a window), rather
    // than every frame being complete (screenshots, tests).
    virtual bool mayShowLate() const { return false; }
    // Whether a draw of the image at that raster size would find its texture made (always, for a
    // renderer that makes every texture when it is first drawn).
    virtual bool ImageReady(const ImageRef& /*image*/, int /*rasterWidth*/, int /*rasterHeight*/) { return true; }
    // Asks for the image's texture at that raster size ahead of its first draw, if the renderer
    // can make it in the background.
    virtual void PrefetchImage(const ImageRef& /*image*/, int /*rasterWidth*/, int /*rasterHeight*/) {}
    // The same for a draw given no raster size, at the size it is drawn on screen.
    virtual void PrefetchDrawnImage(const ImageRef& /*image*/, int /*drawnWidth*/, int /*drawnHeight*/) {}

    // Whether the draw will be copied pixel for pixel onto whole pixels; if so, the screen rectangle
    // it covers and whether it covers it with opaque pixels.
    virtual bool CopyRect(const ImageDraw& /*draw*/, PixelRect& /*rect*/, bool& /*opaque*/) { return false; }
    // Between BeginFrame and the frame's first draw: the draws cover the whole screen with opaque
    // pixels, so the clear may be left out.
    void SetFrameCovered(bool covered) { frameCovered_ = covered; }

    // Starts a frame; its clear to the colour comes before the first draw, unless covered.
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawImage(const ImageDraw& draw) = 0;
    virtual void DrawMesh(const MeshDraw& draw) = 0;
    virtual void DrawSurface(const SurfaceDraw& draw) = 0;
    // Shows the frame (a window presents it).
    virtual void EndFrame() = 0;

    // Textured and filled shapes sent to the device in the last finished frame.
    int lastFrameDrawCalls() const { return lastFrameDrawCalls_; }

  protected:
    bool frameCovered_ = false;
    int drawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;
};

}  // namespace engine
