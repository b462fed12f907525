#pragma once

// Draws a frame in the engine's render step: the world through the main camera (sorted by sorting
// layer, then sorting order, then depth with the nearer drawn last, then creation order), then the
// UI canvases. The sorted list of drawables is kept from frame to frame: drawables that came or went
// are taken in or dropped, and a few changed keys are sorted back into place. A sprite's picture is
// rasterised at the pixel size it is drawn at; while its size changes (a scale tween) it is drawn
// scaled from the size it had, and a new size it keeps for a few frames gets a texture of its own. With a renderer
// that makes textures in the background, a sprite out of view that was never drawn has its picture asked for
// ahead (so has one waiting inactive or disabled), and a sprite's new picture or size shows once its texture is made
// (the last one drawn stands in till then); UI texts share their finished pictures and, with such a renderer, hold the
// making of new ones to a budget per frame. Copies at their texture's own size that opaque copies drawn after them
// cover are drawn only in the parts left in sight (or not at all), and a frame whose opaque copies cover the screen is
// not cleared first. It also sends became-visible and became-invisible when a drawable's bounds enter or leave the
// camera's view, to objects with a component that listens. The renderer is swappable: a null renderer by default, the
// window's, or an offscreen one for screenshots.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/render/Drawable.h"
#include "engine/render/PixelRegion.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextPictureCache.h"

namespace engine {

class Camera;
class TextRasterizer;

class RenderSystem : public EngineSystem {
  public:
    RenderSystem();
    explicit RenderSystem(std::unique_ptr<Renderer> renderer);
    ~RenderSystem() override;

    // The engine's render system, added (with a null renderer) if it has none.
    static RenderSystem* Install(Engine& engine);

    void Render(Engine& engine) override { DrawFrame(engine, true); }
    // Draws the current state at the engine's screen size; visibility callbacks only when asked.
    void DrawFrame(Engine& engine, bool sendVisibility);

    Renderer& renderer() { return *renderer_; }
    // Returns the renderer it replaces.
    std::unique_ptr<Renderer> SetRenderer(std::unique_ptr<Renderer> renderer);

    // Drawn over everything, in screen pixels, at the end of each drawn frame (the frame overlay);
    // empty for none.
    void SetOverlay(std::function<void(Renderer&)> overlay) { overlay_ = std::move(overlay); }

    // Not owned; nullptr restores the built-in fallback.
    void SetTextRasterizer(TextRasterizer* text) {
        text_ = text;
        textPictures_.Clear();
    }
    TextRasterizer* textRasterizer();

    // A world draw item with its sort keys, as the frame will draw it.
    struct SortedItem {
        DrawItem item;
        int layer = 0;
        int order = 0;
        float depth = 0;
        size_t sequence = 0;
    };
    // The world's items in draw order, culled to the camera's view at that screen size.
    static std::vector<SortedItem> CollectWorld(Engine& engine, const Camera& camera, int width, int height);

    // Frames a sprite keeps a new pixel size before its picture is rasterised at it.
    static constexpr int kSettleFrames = 6;

    // The last drawn frame: world drawables in the sorted list, of them drawn, draw items, and of
    // those the ones left out wholly hidden under opaque copies and the ones drawn in parts.
    struct FrameStats {
        size_t listed = 0, drawn = 0, items = 0, hidden = 0, cut = 0;
    };
    const FrameStats& lastFrame() const { return stats_; }

  private:
    struct WorldEntry {
        Handle<Drawable> handle;
        Drawable* drawable = nullptr;
        int layer = 0;
        int order = 0;
        float depth = 0;
        size_t sequence = 0;
    };
    void UpdateVisibility(Engine& engine, const Camera* camera, int width, int height);
    // Brings the sorted list up to date with the scene; the drawables' keys are read every frame.
    void RefreshWorld(Engine& engine);
    // The frame's world draws in order, culled to the view.
    void GatherWorld(Engine& engine, const Camera& camera, int width, int height);
    // Leaves out the parts of copies hidden under opaque copies drawn after them; true when those
    // cover the whole screen.
    bool HideCovered(int width, int height);
    void SendWorld();
    // Asks the renderer for the picture of a drawable out of view at the size it would be drawn.
    void Prefetch(Drawable& drawable, const Affine2& toScreen);
    // For a single picture asked for already and still never drawn: asks again once the size it
    // would be drawn at has moved and held for kSettleFrames (the camera settling after the scene
    // starts), so it comes into view with its picture ready.
    void FollowPrefetch(Drawable& drawable, const Affine2& toScreen);

    std::unique_ptr<Renderer> renderer_;
    TextRasterizer* text_ = nullptr;
    std::unique_ptr<TextRasterizer> fallbackText_;
    // The UI texts' finished pictures, shared by texts that show the same.
    TextPictureCache textPictures_;
    // The drawables in view after the last pass, in query order, and the scene structure it saw.
    std::vector<Handle<Drawable>> visible_;
    unsigned long visibleVersion_ = 0;
    // The drawables whose objects hear visibility, as of the active drawables' and the listeners'
    // versions below (none yet: no version is the maximum).
    std::vector<Drawable*> listening_;
    std::uint64_t listedDrawables_ = UINT64_MAX, listedListeners_ = UINT64_MAX;
    // Scratch list of the visibility pass, kept to reuse its storage.
    std::vector<Handle<Drawable>> changed_;
    // Names this system in the drawables it lists.
    std::uint64_t serial_;
    std::vector<WorldEntry> world_;
    unsigned long worldVersion_ = 0;
    // The scene structure whose inactive drawables last had their pictures asked for.
    unsigned long prefetchVersion_ = 0;
    bool worldBuilt_ = false;
    std::vector<Drawable*> fresh_;
    std::vector<DrawItem> items_;
    struct FrameDraw {
        ImageDraw draw;
        bool hidden = false;
        size_t firstPart = 0, partCount = 0;
    };
    std::vector<FrameDraw> frame_;
    std::vector<PixelRect> parts_, occluders_;
    PixelRegion region_;
    FrameStats stats_;
    std::function<void(Renderer&)> overlay_;
};

// Maps a world draw item to screen corners (TL, TR, BR, BL of the image).
void ItemCorners(const DrawItem& item, const Affine2& worldToScreen, Vec2 out[4]);

}  // namespace engine
