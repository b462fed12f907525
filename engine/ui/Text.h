#pragma once

// A UI text: a string drawn inside its rectangle at a size in canvas units, aligned and wrapped to
// the rectangle's width. It is rasterised at the screen's pixel size when the string, its style or
// the canvas scale changes, through the render system's text rasteriser.

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRasterizer.h"

struct SDL_Surface;

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 40;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;

    Text() = default;
    ~Text() override;
    void Draw(const UiDrawContext& ctx) override;
    // The style the text is rasterised with at a canvas scale.
    TextStyle StyleFor(float scale) const;

  private:
    void Release();
    SDL_Surface* surface_ = nullptr;
    std::uint64_t surfaceId_ = 0;
    std::string drawnText_;
    TextStyle drawnStyle_;
    TextRasterizer* drawnBy_ = nullptr;
};

}  // namespace engine
