#pragma once

// What a UI element needs to draw itself: the renderer, the text rasteriser, and the canvas's
// map to screen pixels.

#include "engine/core/Affine2.h"

namespace engine {

class Renderer;
class TextRasterizer;

struct UiDrawContext {
    Renderer& renderer;
    TextRasterizer* text = nullptr;
    float scale = 1;  // screen pixels per canvas unit
    Affine2 canvasToScreen;
};

}  // namespace engine
