/*
 * Checks that best-fit text shrinks to the largest font size its box allows, first on the size
 * search alone and then through a full canvas draw. The fixture builds labels on a half-scale
 * canvas and draws them with a real rasterizer into a recording renderer, which notes each text
 * surface's corners and pixel size. Tests then compare those screen pixels, and the sizes the text
 * reports in canvas units, with the label's box.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TtfTextRasterizer.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {
// Keeps where each text surface lands on the screen, and its pixel size.
class SurfaceSpy : public Renderer {
  public:
    struct Drawn {
        std::string label;
        Vec2 corners[4];
        int w = 0, h = 0;
    };
    std::vector<Drawn> drawn;
    int width() const override { return 540; }
    int height() const override { return 960; }
    void BeginFrame(Color) override {}
    void DrawImage(const ImageDraw&) override {}
    void DrawMesh(const MeshDraw&) override {}
    void DrawSurface(const SurfaceDraw& d) override {
        Drawn x{d.label, {d.corners[0], d.corners[1], d.corners[2], d.corners[3]}, 0, 0};
        // Only the size is copied, so a record stays usable whatever becomes of the surface; a
        // null surface leaves 0 x 0.
        if (d.surface) x.w = d.surface->w, x.h = d.surface->h;
        drawn.push_back(x);
    }
    void EndFrame() override {}
};

struct TextFit : ::testing::Test {
    Engine engine;
    TtfTextRasterizer ttf;
    SurfaceSpy spy;
    GameObject* canvas = nullptr;

    TextFit() {
        engine.screen() = {540, 960};  // canvas scale 0.5
        canvas = ui::MakeCanvas(nullptr, "Canvas");
    }
    Text* Label(const std::string& s, Vec2 size, float fontSize) {
        GameObject* o = ui::MakeRect(canvas, s, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        Text* t = ui::AddText(o, s, fontSize);
        t->bestFit = true;
        return t;
    }
    // Returns the last text drawn, so at least one label must be active. The reference lasts only
    // until the next call, which clears the list.
    const SurfaceSpy::Drawn& Draw() {
        spy.drawn.clear();
        Canvas::DrawAll(engine, spy, &ttf);
        return spy.drawn.back();
    }
    int WidthAt(const std::string& s, int px) {
        TextStyle style;
        style.pixelSize = px;
        SDL_Surface* surface = ttf.Rasterize(s, style);
        int w = surface ? surface->w : 0;
        // The caller owns the rasterized surface; SDL_FreeSurface accepts null, so the failure
        // path needs no branch.
        SDL_FreeSurface(surface);
        return w;
    }
};
}  // namespace

TEST_F(TextFit, TheLargestSizeThatFitsIsChosenAndAShortTextKeepsItsSize) {
    const std::string big = "2147483647";
    TextStyle style;
    style.pixelSize = 80;
    int px = Text::FitPixelSize(ttf, big, style, 8, 200, 60);
    // Being below the 80 ceiling also means px + 1 is a size the search could have picked.
    ASSERT_LT(px, 80);
    EXPECT_LE(WidthAt(big, px), 200);
    EXPECT_GT(WidthAt(big, px + 1), 200);  // one pixel more would run over
    EXPECT_EQ(Text::FitPixelSize(ttf, "7", style, 8, 200, 120), 80);
    // Nothing fits a box this small: the floor.
    EXPECT_EQ(Text::FitPixelSize(ttf, big, style, 8, 4, 4), 8);
}

TEST_F(TextFit, ADrawnBestFitTextStaysInsideItsRectangle) {
    struct Case {
        const char* text;
        bool wrap;
    } cases[] = {{"2147483647", false}, {"Geschwindigkeitsbegrenzung", false}, {"Rate the game in the store", true}};
    for (const Case& c : cases) {
        Text* t = Label(c.text, {300, 100}, 80);  // 150 x 50 pixels on screen
        t->wrap = c.wrap;
        const SurfaceSpy::Drawn& d = Draw();
        ASSERT_EQ(d.label, c.text);
        EXPECT_LT(t->drawnFontSize(), 80) << c.text;
        EXPECT_LE(t->drawnSize().x, 300) << c.text;
        EXPECT_LE(t->drawnSize().y, 100) << c.text;
        // The rectangle spans x 195..345 and y 455..505 on the screen.
        for (Vec2 p : d.corners) {
            // The box is centred on 540 x 960: 270 ± 75 across and 480 ± 25 down. Half a pixel of
            // slack allows for rounding.
            EXPECT_GE(p.x, 195 - 0.5f) << c.text;
            EXPECT_LE(p.x, 345 + 0.5f) << c.text;
            EXPECT_GE(p.y, 455 - 0.5f) << c.text;
            EXPECT_LE(p.y, 505 + 0.5f) << c.text;
        }
        // Hidden so that later cases draw without this label.
        t->gameObject().SetActive(false);
    }
}

TEST_F(TextFit, TheFitFollowsTheTextAndTheBoxAndIsOffUnlessAsked) {
    Text* t = Label("12", {300, 100}, 80);
    Draw();
    EXPECT_EQ(t->drawnFontSize(), 80);
    t->text = "1234567890123";
    Draw();
    float shrunk = t->drawnFontSize();
    EXPECT_LT(shrunk, 80);
    // Only the width doubles, so growth shows that width was the limit and that the fit was
    // redone.
    t->GetComponent<RectTransform>()->sizeDelta = {600, 100};
    Draw();
    EXPECT_GT(t->drawnFontSize(), shrunk);

    Text* plain = Label("1234567890123", {300, 100}, 80);
    plain->bestFit = false;
    plain->wrap = false;
    const SurfaceSpy::Drawn& d = Draw();
    EXPECT_EQ(plain->drawnFontSize(), 80);
    // 300 canvas units at scale 0.5 are 150 pixels.
    EXPECT_GT(d.w, 150);  // runs over its box, as asked
}
