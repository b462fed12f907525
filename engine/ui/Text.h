#pragma once

// A UI text: a string drawn inside its rectangle at a size in canvas units, aligned and wrapped to
// the rectangle's width. It is rasterised at the screen's pixel size when the string, its style or
// the canvas scale changes, through the render system's text rasteriser. With bestFit it shrinks
// (never grows) until the whole text lies inside its rectangle, so a long translation or a big
// number stays in its box instead of running over its neighbours. A rim (a dark edge that reads on
// any ground) is baked into the same picture, so the text is one draw however it fades. Texts that
// show the same string in the same style share one picture when the draw context keeps them.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRasterizer.h"

struct SDL_Surface;

namespace engine {

struct TextPicture;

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
    bool bestFit = false;
    float minFontSize = 10;  // canvas units; the floor of a best fit
    // The language whose fonts and shaping draw the text ("th", "zh-CN"); empty: the current one.
    std::string language;
    // The rim: how far it reaches around the glyphs (canvas units; 0 for none) and its colour.
    float rimWidth = 0;
    Color rimColor{0, 0, 0, 1};
    // Directions the rim is traced in around the glyphs.
    static constexpr int kRimDirections = 12;

    Text() = default;
    ~Text() override;
    void Draw(const UiDrawContext& ctx) override;
    // The style the text is rasterised with at a canvas scale, before any best fit.
    TextStyle StyleFor(float scale) const;
    // The size of the last rasterisation, in canvas units: fontSize unless a best fit shrank it.
    float drawnFontSize() const { return drawnFontSize_ > 0 ? drawnFontSize_ : fontSize; }
    // The extent of the last rasterisation, in canvas units; zero before the first.
    Vec2 drawnSize() const { return drawnSize_; }

    // The largest pixel size from style.pixelSize down to minPixelSize at which the text, laid out
    // with style, fits boxWidth x boxHeight pixels; minPixelSize when even that does not fit.
    static int FitPixelSize(TextRasterizer& rasterizer, const std::string& text, TextStyle style, int minPixelSize,
                            int boxWidth, int boxHeight);
    // FitPixelSize one trial at a time, so a search can go on in a later frame.
    struct FitSearch {
        int minPx = 1, maxPx = 1, lo = 1, hi = 1;
        int step = 0;  // 0: the full size next, 1: the floor next, 2: halving, 3: done
        int result = 0;
        bool done() const { return step == 3; }
    };
    static FitSearch StartFit(int pixelSize, int minPixelSize);
    // Makes the next trial; true once `result` holds the answer.
    static bool FitStep(FitSearch& search, TextRasterizer& rasterizer, const std::string& text, TextStyle style,
                        int boxWidth, int boxHeight);
    // A new RGBA surface: `glyphs` over a rim `radius` pixels wide all round it (the picture grows
    // by the radius on every side). nullptr if the surface cannot be made.
    static SDL_Surface* BakeRim(SDL_Surface* glyphs, int radius, Color rim);

  private:
    // The picture for the string and style as they are now, shared or made.
    std::shared_ptr<const TextPicture> MakePicture(const UiDrawContext& ctx, const TextStyle& style, int rim,
                                                   int boxWidth, int boxHeight) const;
    std::shared_ptr<const TextPicture> picture_;
    std::string drawnText_;
    TextStyle drawnStyle_;
    TextRasterizer* drawnBy_ = nullptr;
    int drawnBoxWidth_ = 0, drawnBoxHeight_ = 0;
    Vec2 drawnSize_{};
    float drawnFontSize_ = 0;
    int drawnRim_ = 0;
    Color drawnRimColor_;
    // The best fit being searched for, by the key of the picture it is for.
    mutable FitSearch fit_;
    mutable std::string fitKey_;
    mutable const TextRasterizer* fitBy_ = nullptr;
    mutable bool fitSpread_ = true;
};

}  // namespace engine
