#pragma once

// What a UI element needs to draw itself: the renderer, the text rasteriser, the canvas's map to
// screen pixels, and the finished text pictures texts share (none: each text makes its own).

#include "engine/core/Affine2.h"

namespace engine {

class Renderer;
class TextPictureCache;
class TextRasterizer;

struct UiDrawContext {
    Renderer& renderer;
    TextRasterizer* text = nullptr;
    float scale = 1;  // screen pixels per canvas unit
    Affine2 canvasToScreen;
    TextPictureCache* pictures = nullptr;
};

}  // namespace engine
