#pragma once

// The root of a UI tree. The canvas is laid out in reference units of a 1080 x 1920 portrait
// screen, scaled uniformly by the smaller of width / 1080 and height / 1920 so the whole reference
// area always fits; the spare length of a taller or wider screen extends the canvas (1080 x 2400
// on a 9:20 phone), and elements anchored to an edge follow that edge. Canvas coordinates have
// their origin at the bottom-left, y up. Canvases draw over the world in sortingOrder. The screen
// a canvas lays out in ends above the screen's bottom inset unless the canvas says otherwise.

#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;
class Renderer;
class TextPictureCache;
class TextRasterizer;

class Canvas final : public Component {
  public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    Vec2 referenceSize{kReferenceWidth, kReferenceHeight};
    int sortingOrder = 0;
    // Lays out above the screen's bottom inset; off for overlays that cover the whole screen.
    bool aboveBottomInset = true;

    // Screen pixels per canvas unit.
    static float ScaleFor(float screenWidth, float screenHeight, Vec2 reference);
    // The canvas's size in its own units.
    static Vec2 SizeFor(float screenWidth, float screenHeight, Vec2 reference);
    static Affine2 CanvasToScreen(float screenWidth, float screenHeight, Vec2 reference);

    // For the engine's current screen.
    float scale() const;
    Vec2 size() const;
    Affine2 CanvasToScreen() const;
    Vec2 ScreenToCanvas(Vec2 screen) const;

    // The screen height this canvas lays out in, in pixels.
    float LayoutHeight() const;

    // Active canvases in draw order.
    static std::vector<Canvas*> InDrawOrder(Engine& engine);
    // The active graphics under this canvas in draw order (a parent before its children).
    void CollectGraphics(std::vector<Graphic*>& out) const;

    // Draws every canvas of the engine; texts share their pictures through `pictures` if given.
    static void DrawAll(Engine& engine, Renderer& renderer, TextRasterizer* text, TextPictureCache* pictures = nullptr);

  private:
    // The walk of the tree, kept until the engine's trees change: the input asks for it every frame
    // the stick moves, and every drawn frame asks again.
    mutable std::vector<Graphic*> graphics_;
    mutable unsigned long graphicsVersion_ = 0;
    mutable bool graphicsKept_ = false;
    // Whether a canvas above this one draws it, kept the same way.
    bool nested_ = false;
    unsigned long nestedVersion_ = 0;
    bool nestedKept_ = false;
};

}  // namespace engine
