#pragma once

// A UI image: an SVG or PNG stretched over its rectangle (or fitted, keeping its aspect), tinted,
// and optionally drawn only in part: filled horizontally, vertically or radially by fillAmount.

#include <string>

#include "engine/render/ImageRef.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int kOriginLeft = 0, kOriginRight = 1, kOriginBottom = 0, kOriginTop = 1;
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    ImageRef sprite;  // empty: a plain rectangle of the colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rectangle to the image's own pixel size.
    void SetNativeSize();
    void Draw(const UiDrawContext& ctx) override;

    // The drawn part of a rectangle for a linear fill, and its image fractions.
    struct Part {
        Rect rect;
        float u0, v0, u1, v1;
    };
    static Part LinearFill(const Rect& r, FillMethod method, int origin, float amount);
    // The outline of a radial fill from the rectangle's centre (first point), in order.
    static std::vector<Vec2> RadialFill(const Rect& r, int origin, float amount, bool clockwise);

  private:
    Rect DrawnRect(const Rect& r) const;
    // Where pictures may show late (a window): the SVG raster size this image asks for, and the
    // picture it last showed standing in for one still being made; false when there is nothing to
    // show yet.
    bool PickRaster(const UiDrawContext& ctx, ImageDraw& draw);
    // Frames a new drawn size must hold before the picture is made at it.
    static constexpr int kSettleFrames = 6;

    int rasterW_ = 0, rasterH_ = 0;
    int pendingW_ = 0, pendingH_ = 0, pendingFrames_ = 0;
    ImageRef shown_;
    int shownW_ = 0, shownH_ = 0;
};

}  // namespace engine
