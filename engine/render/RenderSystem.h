#pragma once

// Draws a frame in the engine's render step: the world through the main camera (sorted by sorting
// layer, then sorting order, then depth with the nearer drawn last, then creation order), then the
// UI canvases. It also sends became-visible and became-invisible when a drawable's bounds enter or
// leave the camera's view, to objects with a component that listens. The renderer is swappable: a
// null renderer by default, the window's, or an offscreen one for screenshots.

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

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

    // Not owned; nullptr restores the built-in fallback.
    void SetTextRasterizer(TextRasterizer* text) { text_ = text; }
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

  private:
    void UpdateVisibility(Engine& engine, const Camera* camera, int width, int height);

    std::unique_ptr<Renderer> renderer_;
    TextRasterizer* text_ = nullptr;
    std::unique_ptr<TextRasterizer> fallbackText_;
    // The drawables in view after the last pass, in query order, and the scene structure it saw.
    std::vector<Handle<Drawable>> visible_;
    unsigned long visibleVersion_ = 0;
    // Scratch list of the visibility pass, kept to reuse its storage.
    std::vector<Handle<Drawable>> changed_;
};

// Maps a world draw item to screen corners (TL, TR, BR, BL of the image).
void ItemCorners(const DrawItem& item, const Affine2& worldToScreen, Vec2 out[4]);

}  // namespace engine
