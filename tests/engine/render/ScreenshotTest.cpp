/*
 * Small SVG pictures are written to a temporary directory, put into an engine scene, drawn without
 * a window and checked pixel by pixel. The scene tests hand a renderer to a RenderSystem, or let a
 * screenshot supply one, then read the result from the surface or from the saved PNG. The expected
 * places all follow from one mapping of world and canvas units to a 540 x 960 target, so changing
 * the screen size, camera or canvas scale moves every sampled point. The last test asks the
 * texture cache directly and draws no scene.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// A small scene drawn by the offscreen renderer: coloured SVG art in the world, a UI bar on top.
struct Offscreen : ::testing::Test {
    // The process id in the name keeps test processes running at the same time from deleting each
    // other's pictures in TearDown.
    fs::path dir = fs::temp_directory_path() / ("render_test_" + std::to_string(::getpid()));
    Engine engine;

    void SetUp() override {
        fs::create_directories(dir);
        Svg("red.svg", R"(<rect width="10" height="10" fill="#ff0000"/>)");
        Svg("blue.svg", R"(<rect width="10" height="10" fill="#0000ff"/>)");
        Svg("halves.svg",
            R"(<rect width="5" height="10" fill="#00ff00"/><rect x="5" width="5" height="10" fill="#ff00ff"/>)");
        // This has to agree with the 540 x 960 targets the tests create, since the sampled pixels
        // are worked out from that size.
        engine.screen().width = 540;
        engine.screen().height = 960;
        auto* cam = engine.CreateObject("camera")->AddComponent<Camera>();
        cam->backgroundColor = {0, 0, 0, 1};
    }
    void TearDown() override { fs::remove_all(dir); }

    // The body is written in viewBox coordinates, 0 to 10 on both axes. The stream is a temporary
    // that closes at the end of its statement, so the file is complete before its path is
    // returned.
    std::string Svg(const std::string& name, const std::string& body) {
        std::ofstream(dir / name)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)" << body
            << "</svg>";
        return (dir / name).string();
    }
    std::string Path(const std::string& name) { return (dir / name).string(); }
    SpriteRenderer* Sprite(const std::string& name, Vec3 at, Vec2 size) {
        auto* o = engine.CreateObject(name);
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = {Path(name), size};
        return s;
    }
    // Red sits in the top byte and alpha in the lowest, so the shift drops alpha: 0xff0000ff
    // becomes 0xff0000.
    static std::uint32_t Rgb(std::uint32_t rgba) { return rgba >> 8; }
};
}  // namespace

TEST_F(Offscreen, OffscreenFrameHasTheSpritesAndUiAtKnownPixels) {
    // 48 px a unit; the screen centre is world (0, 0).
    Sprite("red.svg", {0, 0, 0}, {4, 4});                     // x 174..366, y 384..576
    Sprite("blue.svg", {2, 0, 0}, {2, 2})->sortingOrder = 1;  // x 318..414, y 432..528, over red
    // Six units up is 288 pixels, which puts the centre at y 192. The sprite spans x 222..318, so
    // x 250 and x 290 fall on either side of its middle at 270.
    Sprite("halves.svg", {0, 6, 0}, {2, 2})->flipX = true;    // mirrored: magenta on the left
    auto* turned = Sprite("red.svg", {0, -6, 0}, {2, 2});     // a diamond once turned
    turned->transform().SetRotation(45);

    auto* canvasObject = engine.CreateObject("canvas");
    canvasObject->AddComponent<Canvas>();
    auto* bar = engine.CreateObject("bar", &canvasObject->transform());
    auto* rt = bar->AddComponent<RectTransform>();
    // Anchors and pivot at (0, 1) pin the bar's top-left corner to that of the canvas, as y points
    // up here.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->sizeDelta = {540, 192};  // canvas scale 0.5: 270 x 96 pixels at the top-left
    auto* img = bar->AddComponent<Image>();
    img->color = {1, 1, 0, 1};
    img->type = ImageType::Filled;
    // Half of 270 pixels is 135, so x 60 below lies in the filled part and x 200 in the empty one.
    img->fillAmount = 0.5f;  // the left half only

    auto off = OffscreenRenderer::Create(540, 960);
    ASSERT_TRUE(off);
    // The plain pointer has to be taken before the move, which leaves off empty. It is usable only
    // while the render system keeps this renderer.
    OffscreenRenderer* target = off.get();
    auto* render = engine.AddSystem<RenderSystem>(std::move(off));
    engine.Tick(1 / 60.f);

    EXPECT_EQ(Rgb(target->PixelAt(200, 480)), 0xff0000u);  // red
    EXPECT_EQ(Rgb(target->PixelAt(340, 480)), 0x0000ffu);  // blue over red
    EXPECT_EQ(Rgb(target->PixelAt(400, 480)), 0x0000ffu);  // blue past red
    EXPECT_EQ(Rgb(target->PixelAt(100, 480)), 0x000000u);  // background
    EXPECT_EQ(Rgb(target->PixelAt(250, 192)), 0xff00ffu);  // flipped halves
    EXPECT_EQ(Rgb(target->PixelAt(290, 192)), 0x00ff00u);
    // The turned square reaches sqrt(2) units up from its centre at (270, 768), but not its old corner.
    EXPECT_EQ(Rgb(target->PixelAt(270, 768 - 62)), 0xff0000u);
    // This point is inside the unturned square, whose half side is 48. Once turned, the edge runs
    // where the two offsets add up to about 68, and 44 + 44 = 88 is beyond it.
    EXPECT_EQ(Rgb(target->PixelAt(270 + 44, 768 - 44)), 0x000000u);
    EXPECT_EQ(Rgb(target->PixelAt(60, 40)), 0xffff00u);   // filled half of the bar
    EXPECT_EQ(Rgb(target->PixelAt(200, 40)), 0x000000u);  // unfilled half
    EXPECT_EQ(Rgb(target->PixelAt(60, 100)), 0x000000u);  // below the bar

    std::string png = (dir / "frame.png").string();
    ASSERT_TRUE(target->SavePng(png));
    SDL_Surface* back = IMG_Load(png.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 540);
    EXPECT_EQ(back->h, 960);
    SDL_FreeSurface(back);
    (void)render;
}

TEST_F(Offscreen, SaveScreenshotDrawsTheCurrentStateAtAnySizeAndRestoresTheScreen) {
    Sprite("red.svg", {0, 0, 0}, {4, 4});
    auto* render = engine.AddSystem<RenderSystem>();
    std::string png = (dir / "shot.png").string();
    // Half the screen size, so the sprite's centre moves from (270, 480) to (135, 240), the pixel
    // read below.
    ASSERT_TRUE(SaveScreenshot(engine, png, 270, 480));
    EXPECT_EQ(engine.screen().width, 540);
    SDL_Surface* shot = IMG_Load(png.c_str());
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->w, 270);
    // A loaded PNG may come in another pixel layout. RGBA32 fixes the byte order in memory as red,
    // green, blue, alpha, which the indexing below relies on; rows are pitch bytes apart.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    auto* px = static_cast<Uint8*>(rgba->pixels);
    Uint8* centre = px + 240 * rgba->pitch + 135 * 4;
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[2], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    // The window's renderer (here the null one) is back in place.
    EXPECT_FALSE(render->renderer().drawsPixels());
    // A path whose directory does not exist must be reported as a failure by the return value.
    EXPECT_FALSE(SaveScreenshot(engine, (dir / "no/such/dir/x.png").string(), 10, 10));
}

TEST_F(Offscreen, TextDrawsThroughTheFallbackFont) {
    auto* canvasObject = engine.CreateObject("canvas");
    canvasObject->AddComponent<Canvas>();
    auto* label = engine.CreateObject("label", &canvasObject->transform());
    label->AddComponent<RectTransform>()->sizeDelta = {1000, 200};
    auto* text = label->AddComponent<Text>();
    // The tag makes the glyphs pure white, the exact value counted below.
    text->text = "<color=#ffffff>WWWW</color>";
    text->fontSize = 120;
    auto off = OffscreenRenderer::Create(540, 960);
    OffscreenRenderer* target = off.get();
    engine.AddSystem<RenderSystem>(std::move(off));
    engine.Tick(1 / 60.f);
    // Some white pixels on the middle row of the text, none far above it.
    int lit = 0;
    // Only fully white pixels count, so blended glyph edges are left out. The low bar of 20 avoids
    // depending on the exact letter shapes of the font.
    for (int x = 0; x < 540; ++x) lit += Rgb(target->PixelAt(x, 480)) == 0xffffffu;
    EXPECT_GT(lit, 20);
    for (int x = 0; x < 540; ++x) ASSERT_EQ(Rgb(target->PixelAt(x, 300)), 0u);
}

TEST_F(Offscreen, SvgTexturesAreBucketedByDrawnSize) {
    // The picture's own size comes first, the drawn size second. The longer side is rounded up to
    // a multiple of 16: 100 / 16 is 6.25, so 7 * 16 = 112.
    EXPECT_EQ(TextureCache::BucketSide(10, 10, 100, 100), 112);
    EXPECT_EQ(TextureCache::BucketSide(10, 10, 97, 90), 112);
    // Scale 10 to fill the width makes the height 200, and the next multiple of 16 is 208.
    EXPECT_EQ(TextureCache::BucketSide(10, 20, 100, 100), 208);  // the width needs scale 10
    EXPECT_EQ(TextureCache::BucketSide(10, 10, 1, 1), 16);
    EXPECT_EQ(TextureCache::BucketSide(10, 10, 100000, 10), TextureCache::kMaxSide);
    auto off = OffscreenRenderer::Create(64, 64);
    TextureCache& cache = off->textures();
    SDL_Texture* a = cache.Get(Path("red.svg"), 100, 100);
    ASSERT_NE(a, nullptr);
    // 98 x 101 needs a side of 101, which also rounds up to 112, so the same texture comes back.
    // 200 rounds to 208 and makes the second entry.
    EXPECT_EQ(cache.Get(Path("red.svg"), 98, 101), a);  // same bucket
    EXPECT_NE(cache.Get(Path("red.svg"), 200, 200), a);
    EXPECT_EQ(cache.size(), 2u);
    int w = 0, h = 0;
    SDL_QueryTexture(a, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 112);
    // Asked twice, so that a failed load must give null on the repeated request as well.
    EXPECT_EQ(cache.Get(Path("missing.svg"), 10, 10), nullptr);
    EXPECT_EQ(cache.Get(Path("missing.svg"), 10, 10), nullptr);
}
