// The shortcuts of drawing give the frame plain drawing gives: copies hidden under opaque copies
// left out or cut, the clear skipped under full cover, plain rectangles blended by our own loop,
// and pictures made in the background standing in for each other until they are ready.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelRegion.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Everything goes to an offscreen renderer, but no draw is offered as a copy: the frame is drawn
// in full, every copy whole and the clear always made.
class PlainRenderer : public Renderer {
  public:
    explicit PlainRenderer(OffscreenRenderer& inner) : inner_(inner) {}
    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }
    void BeginFrame(Color clear) override { inner_.BeginFrame(clear); }
    void DrawImage(const ImageDraw& draw) override { inner_.DrawImage(draw); }
    void DrawMesh(const MeshDraw& draw) override { inner_.DrawMesh(draw); }
    void DrawSurface(const SurfaceDraw& draw) override { inner_.DrawSurface(draw); }
    void EndFrame() override { inner_.EndFrame(); }

  private:
    OffscreenRenderer& inner_;
};

// An offscreen target where pictures may show late (made on the loading thread, the last one standing
// in), and the render system drawing into it.
struct LateDrawing {
    static std::unique_ptr<OffscreenRenderer> Target() {
        auto off = OffscreenRenderer::Create(540, 960);
        off->textures().SetBackgroundLoading(true);
        return off;
    }
    std::unique_ptr<OffscreenRenderer> made = Target();
    OffscreenRenderer& target = *made;
    TextureCache& cache = target.textures();
    RenderSystem render{std::move(made)};
};

struct SameFrame : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("same_frame_" + std::to_string(::getpid()));
    Engine engine;
    Camera* camera = nullptr;

    void SetUp() override {
        fs::create_directories(dir);
        // 48 px a unit, world (0, 0) at the screen's centre.
        engine.screen() = {540, 960};
        camera = engine.CreateObject("camera")->AddComponent<Camera>();
        camera->backgroundColor = {0.2f, 0.1f, 0.3f, 1};
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Svg(const std::string& name, const std::string& body) {
        std::ofstream(dir / name)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)" << body
            << "</svg>";
        return (dir / name).string();
    }
    SpriteRenderer* Sprite(const std::string& image, Vec3 at, Vec2 size, int order) {
        auto* o = engine.CreateObject(image);
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = {image, size};
        s->sortingOrder = order;
        return s;
    }
    // A field of grass under a path and a pond, with things that must not hide what is under them.
    void Scene(bool coverScreen) {
        std::string grass = Svg("grass.svg", R"(<rect width="10" height="10" fill="#3c8d2f"/><circle cx="3" cy="4" )"
                                             R"(r="1.5" fill="#a8e865" fill-opacity="0.6"/>)");
        std::string path = Svg("path.svg", R"(<rect width="10" height="10" fill="#edc878"/>)");
        std::string pond = Svg("pond.svg", R"(<rect width="10" height="10" fill="#4ab2f2"/>)");
        std::string ball = Svg("ball.svg", R"(<circle cx="5" cy="5" r="4" fill="#d03020"/>)");
        const int reach = coverScreen ? 8 : 3;
        for (int x = -reach; x <= reach; x += 2)
            for (int y = -reach - 4; y <= reach + 4; y += 2) Sprite(grass, {float(x), float(y), 0}, {2.02f, 2.02f}, 0);
        for (int y = -6; y <= 6; ++y) Sprite(path, {0.5f, float(y), 0}, {1.01f, 1.01f}, 1);
        Sprite(pond, {-2, 2, 0}, {4.5f, 4.4f}, 2);                     // over a whole grass tile
        Sprite(ball, {-2, 2, 0}, {1.5f, 1.5f}, 3);                     // round: hides nothing
        Sprite(path, {2, -3, 0}, {2, 2}, 3)->color = {1, 1, 1, 0.5f};  // see-through
        Sprite(pond, {-1, -4, 0}, {2, 2}, 3)->transform().SetRotation(30);
        Sprite(path, {1.25f, 0.5f, 0}, {1.3f, 0.7f}, 4)->transform().SetLocalScale({1.5f, 1, 1});
    }
    // The frame drawn through the render system, over a surface left dirty by another frame.
    std::vector<std::uint8_t> Draw(bool plain, RenderSystem::FrameStats* stats = nullptr) {
        auto off = OffscreenRenderer::Create(540, 960);
        SDL_FillRect(off->surface(), nullptr, SDL_MapRGBA(off->surface()->format, 250, 0, 250, 255));
        OffscreenRenderer& target = *off;
        RenderSystem render(std::move(off));
        std::unique_ptr<Renderer> keep;
        if (plain) keep = render.SetRenderer(std::make_unique<PlainRenderer>(target));
        render.DrawFrame(engine, false);
        if (stats) *stats = render.lastFrame();
        SDL_Surface* s = target.surface();
        std::vector<std::uint8_t> pixels(static_cast<size_t>(s->pitch) * s->h);
        std::memcpy(pixels.data(), s->pixels, pixels.size());
        if (plain) render.SetRenderer(std::move(keep));
        return pixels;
    }
};
}  // namespace

TEST_F(SameFrame, HiddenPartsLeftOutGiveThePlainFrame) {
    for (bool cover : {true, false}) {
        SCOPED_TRACE(cover ? "grass over the whole screen" : "grass in the middle");
        Scene(cover);
        RenderSystem::FrameStats stats;
        auto shortcut = Draw(false, &stats);
        EXPECT_GT(stats.hidden, 0u);
        EXPECT_GT(stats.cut, 0u);
        EXPECT_TRUE(Draw(true) == shortcut) << "the frames differ";
        for (auto* s : engine.FindAll<SpriteRenderer>()) engine.DestroyImmediate(&s->gameObject());
    }
}

TEST_F(SameFrame, BlendedRectanglesMatchSdlsBlender) {
    // The same rectangles through SDL's own software renderer and through ours, over the same
    // ground, at fractional places, partly off screen, at every kind of alpha, in the offscreen
    // format and in the ones a window's surface takes (with and without alpha, either channel order),
    // and inside a letterbox's viewport.
    struct Case {
        Uint32 format;
        SDL_Rect viewport;
    };
    for (Case k :
         {Case{SDL_PIXELFORMAT_RGBA32, {}}, Case{SDL_PIXELFORMAT_RGB888, {}}, Case{SDL_PIXELFORMAT_ARGB8888, {}},
          Case{SDL_PIXELFORMAT_BGR888, {}}, Case{SDL_PIXELFORMAT_RGB888, {11, 5, 70, 50}}}) {
        const Uint32 format = k.format;
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " viewport " + std::to_string(k.viewport.w));
        SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, 96, 64, 32, format);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(reference);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        auto ours = OffscreenRenderer::Create(96, 64, format);
        ASSERT_NE(ours, nullptr);
        if (k.viewport.w) {
            SDL_RenderSetViewport(sdl, &k.viewport);
            SDL_RenderSetViewport(ours->sdl(), &k.viewport);
        }
        std::mt19937 random(7);
        auto byte = [&] { return static_cast<Uint8>(random() % 256); };
        for (int i = 0; i < 96 * 64; ++i) {
            Uint8 ground[4] = {byte(), byte(), byte(), byte()};
            std::memcpy(static_cast<Uint8*>(reference->pixels) + i * 4, ground, 4);
            std::memcpy(static_cast<Uint8*>(ours->surface()->pixels) + i * 4, ground, 4);
        }
        std::uniform_real_distribution<float> place(-20, 90);
        for (int i = 0; i < 200; ++i) {
            SDL_FRect r{place(random), place(random), place(random) + 20, place(random) + 20};
            SDL_Color c{byte(), byte(), byte(), i % 10 == 0 ? Uint8(255) : i % 10 == 1 ? Uint8(0) : byte()};
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(sdl, &r);
            ImageDraw draw;
            draw.color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
            draw.corners[0] = {r.x, r.y};
            draw.corners[1] = {r.x + r.w, r.y};
            draw.corners[2] = {r.x + r.w, r.y + r.h};
            draw.corners[3] = {r.x, r.y + r.h};
            ours->DrawImage(draw);
        }
        SDL_RenderFlush(sdl);
        ours->EndFrame();
        EXPECT_EQ(std::memcmp(reference->pixels, ours->surface()->pixels, 96 * 64 * 4), 0);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(reference);
    }
}

TEST_F(SameFrame, PicturesCopiedByHandMatchSdlsBlitter) {
    // A picture of clear, solid and see-through pixels at random, copied at its own size by our run
    // copier and by SDL's own blitter, onto the same ground: whole, cut into parts, half off the
    // edge, in the offscreen format and in a window's (no alpha, the other channel order), and
    // inside a letterbox's viewport.
    std::mt19937 random(11);
    auto byte = [&] { return static_cast<Uint8>(random() % 256); };
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < art->w * art->h; ++i) {
        const int pick = static_cast<int>(random() % 4);
        const Uint8 alpha = pick == 0 ? 0 : pick == 1 ? 255 : byte();
        // Long solid and clear runs on some rows, short runs of a kind and lone pixels elsewhere.
        const int x = i % art->w, y = i / art->w;
        Uint32& pixel = static_cast<Uint32*>(art->pixels)[i];
        if (y % 3 == 0 && x < 20)
            pixel = SDL_MapRGBA(art->format, 200, byte(), 40, 255);
        else if (y % 3 == 1 && x >= 17)
            pixel = SDL_MapRGBA(art->format, byte(), byte(), byte(), 0);
        else
            pixel = i % 7 < 3 && i > 0 ? static_cast<Uint32*>(art->pixels)[i - 1]
                                       : SDL_MapRGBA(art->format, byte(), byte(), byte(), alpha);
    }
    const std::string png = (dir / "art.png").string();
    ASSERT_EQ(IMG_SavePNG(art, png.c_str()), 0);
    struct Case {
        Uint32 format;
        SDL_Rect viewport;
    };
    for (Case k : {Case{SDL_PIXELFORMAT_RGBA32, {}}, Case{SDL_PIXELFORMAT_RGB888, {}},
                   Case{SDL_PIXELFORMAT_RGB888, {9, 4, 80, 50}}}) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(k.format)) + " viewport " + std::to_string(k.viewport.w));
        SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, 96, 64, 32, k.format);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(reference);
        auto ours = OffscreenRenderer::Create(96, 64, k.format);
        ASSERT_NE(ours, nullptr);
        for (int i = 0; i < 96 * 64; ++i) {
            Uint8 ground[4] = {byte(), byte(), byte(), byte()};
            std::memcpy(static_cast<Uint8*>(reference->pixels) + i * 4, ground, 4);
            std::memcpy(static_cast<Uint8*>(ours->surface()->pixels) + i * 4, ground, 4);
        }
        if (k.viewport.w) {
            SDL_RenderSetViewport(sdl, &k.viewport);
            SDL_RenderSetViewport(ours->sdl(), &k.viewport);
        }
        // SDL's side gets the picture in the order of channels ours makes it in.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(
            art, k.format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32, 0);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, converted);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        ours->BeginFrame({0, 0, 0, 1});
        ours->SetFrameCovered(true);
        const SDL_Point places[] = {{3, 5}, {40, 20}, {70, 50}, {-10, -6}, {30, 38}};
        for (SDL_Point at : places) {
            ImageDraw draw;
            draw.image = ImageRef(png);
            draw.color = {1, 1, 1, 1};
            draw.corners[0] = {float(at.x), float(at.y)};
            draw.corners[1] = {float(at.x + art->w), float(at.y)};
            draw.corners[2] = {float(at.x + art->w), float(at.y + art->h)};
            draw.corners[3] = {float(at.x), float(at.y + art->h)};
            const SDL_Rect to{at.x, at.y, art->w, art->h};
            if (at.x == 40) {
                // Two parts of it left in sight, the rest taken as hidden.
                const PixelRect parts[] = {{40, 20, 10, 23}, {55, 30, 22, 5}};
                draw.parts = parts;
                draw.partCount = 2;
                ours->DrawImage(draw);
                for (const PixelRect& part : parts) {
                    const SDL_Rect from{part.x - at.x, part.y - at.y, part.w, part.h};
                    const SDL_Rect into{part.x, part.y, part.w, part.h};
                    SDL_RenderCopy(sdl, texture, &from, &into);
                }
                continue;
            }
            ours->DrawImage(draw);
            SDL_RenderCopy(sdl, texture, nullptr, &to);
        }
        SDL_RenderFlush(sdl);
        ours->EndFrame();
        EXPECT_EQ(std::memcmp(reference->pixels, ours->surface()->pixels, 96 * 64 * 4), 0);
        ASSERT_NE(ours->textures().RunsOf(static_cast<SDL_Texture*>(ours->textures().Get(ImageRef(png), 0, 0))),
                  nullptr)
            << "the picture went through SDL instead";
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(converted);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(reference);
    }
    SDL_FreeSurface(art);
}

TEST_F(SameFrame, ABackgroundPictureStandsInUntilTheNewOneIsMade) {
    std::string red = Svg("red.svg", R"(<rect width="10" height="10" fill="#ff0000"/>)");
    std::string blue = Svg("blue.svg", R"(<rect width="10" height="10" fill="#0000ff"/>)");
    SpriteRenderer* s = Sprite(red, {0, 0, 0}, {2, 2}, 0);
    SpriteRenderer* far = Sprite(blue, {40, 0, 0}, {3, 3}, 0);  // out of view
    LateDrawing late;
    auto centre = [&] { return late.target.PixelAt(270, 480) >> 8; };

    late.render.DrawFrame(engine, false);
    EXPECT_EQ(centre(), 0xff0000u) << "a first picture is made at once";
    // The one out of view was asked for ahead, at the size it will be drawn.
    late.cache.FinishLoading();
    EXPECT_NE(late.cache.Find(blue, 144, 144), nullptr);

    s->sprite.image = blue;
    late.render.DrawFrame(engine, false);
    // The loader may already be done by the time the frame looks (it runs on its own thread): then
    // the new picture shows; either way the sprite is never missing from the frame.
    EXPECT_TRUE(centre() == 0xff0000u || centre() == 0x0000ffu) << "no blank while the new one is made";
    late.cache.FinishLoading();
    late.render.DrawFrame(engine, false);
    EXPECT_EQ(centre(), 0x0000ffu);

    // Without background loading every frame is whole.
    late.cache.SetBackgroundLoading(false);
    s->sprite.image = Svg("green.svg", R"(<rect width="10" height="10" fill="#00ff00"/>)");
    late.render.DrawFrame(engine, false);
    EXPECT_EQ(centre(), 0x00ff00u);
    (void)far;
}

// A picture asked for at a size not made yet, where pictures may show late, is made on the loading
// thread while the one made before at another size stands in: a figure growing in does not stall.
TEST_F(SameFrame, ANewSizeOfAPictureIsMadeInTheBackgroundWhileTheLastSizeStandsIn) {
    ImageRef red(Svg("red.svg", R"(<rect width="10" height="10" fill="#ff0000"/>)"));
    LateDrawing late;
    auto side = [](SDL_Texture* t) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return w;
    };
    SDL_Texture* small = late.cache.Get(red, 20, 20, 20, 20);
    ASSERT_NE(small, nullptr) << "nothing to stand in: made at once";
    EXPECT_EQ(side(small), 20);
    EXPECT_EQ(late.cache.Get(red, 80, 80, 80, 80), small) << "the last size stands in";
    late.cache.FinishLoading();
    SDL_Texture* big = late.cache.Get(red, 80, 80, 80, 80);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(side(big), 80);

    // Without background loading a draw gets its exact size at once.
    late.cache.SetBackgroundLoading(false);
    EXPECT_EQ(side(late.cache.Get(red, 40, 40, 40, 40)), 40);
}

namespace {
// A figure of parts side by side, one unit apart, each drawn without a raster size of its own.
struct Figure : Drawable {
    std::vector<ImageRef> parts;
    Vec2 partSize{1.3f, 1.7f};
    Affine2 PartMatrix(size_t i) const {
        return transform().WorldMatrix() * Affine2::Translate({static_cast<float>(i), 0});
    }
    void CollectDrawItems(std::vector<DrawItem>& out) const override {
        for (size_t i = 0; i < parts.size(); ++i) {
            DrawItem& item = out.emplace_back();
            item.image = parts[i];
            item.matrix = PartMatrix(i);
            item.size = partSize;
        }
    }
    bool WorldBounds(Rect& out) const override {
        if (parts.empty()) return false;
        out = PlacedBounds(PartMatrix(0) * Affine2::Translate({-1, 0}), {static_cast<float>(parts.size()) + 2, 2},
                           {0, 0.5f});
        return true;
    }
};
}  // namespace

TEST_F(SameFrame, APictureOfEveryPartOfAFigureIsMadeBeforeItComesIntoView) {
    std::string red = Svg("red.svg", R"(<rect width="10" height="10" fill="#ff0000"/>)");
    std::string blue = Svg("blue.svg", R"(<rect width="10" height="8" fill="#0000ff"/>)");
    std::string green = Svg("green.svg", R"(<rect width="8" height="10" fill="#00ff00"/>)");
    // One part is drawn at its exact size, several at their drawn size's step.
    const std::vector<std::vector<std::string>> figures = {{red}, {red, blue, green}};
    for (const auto& parts : figures) {
        auto* figure = engine.CreateObject("figure")->AddComponent<Figure>();
        figure->transform().SetPosition({40, 0, 0});  // out of view
        for (const auto& p : parts) figure->parts.push_back(p);
        LateDrawing late;

        late.render.DrawFrame(engine, false);
        late.cache.FinishLoading();
        EXPECT_EQ(late.cache.size(), parts.size()) << parts.size() << " parts";
        figure->transform().SetPosition({0, 0, 0});
        late.render.DrawFrame(engine, false);
        EXPECT_EQ(late.cache.size(), parts.size()) << "none made on the frame it shows, " << parts.size() << " parts";
        EXPECT_EQ(late.target.PixelAt(270, 480) >> 8, 0xff0000u) << parts.size() << " parts";
        if (parts.size() > 1) {
            EXPECT_EQ(late.target.PixelAt(270 + 48, 480) >> 8, 0x0000ffu);
        }
        engine.DestroyImmediate(&figure->gameObject());
    }
}

TEST_F(SameFrame, APictureAskedForAheadFollowsASizeThatChangesAndHoldsBeforeItComesIntoView) {
    std::string red = Svg("red.svg", R"(<rect width="10" height="10" fill="#ff0000"/>)");
    SpriteRenderer* s = Sprite(red, {40, 0, 0}, {2, 2}, 0);  // out of view
    LateDrawing late;
    late.render.DrawFrame(engine, false);
    late.cache.FinishLoading();
    ASSERT_NE(late.cache.Find(red, 96, 96), nullptr);

    // Growing: asked for again only once a size has held.
    for (int step = 1; step <= 3; ++step) {
        s->sprite.size = {2.0f + 0.25f * step, 2.0f + 0.25f * step};
        late.render.DrawFrame(engine, false);
    }
    late.cache.FinishLoading();
    EXPECT_EQ(late.cache.size(), 1u) << "none made on the way";
    for (int frame = 0; frame < RenderSystem::kSettleFrames; ++frame) late.render.DrawFrame(engine, false);
    late.cache.FinishLoading();
    EXPECT_NE(late.cache.Find(red, 132, 132), nullptr);
    const size_t made = late.cache.size();
    s->transform().SetPosition({0, 0, 0});
    late.render.DrawFrame(engine, false);
    EXPECT_EQ(late.cache.size(), made) << "nothing made on the frame it shows";
    EXPECT_EQ(late.target.PixelAt(270 + 60, 480) >> 8, 0xff0000u);
}

TEST_F(SameFrame, AUiPictureIsMadeAheadAndKeptThroughASizeAnimation) {
    std::string red = Svg("red.svg", R"(<rect width="10" height="10" fill="#ff0000"/>)");
    // Canvas scale 0.5: 200 units are 100 pixels, centred on the screen.
    GameObject* panel =
        ui::MakeRect(ui::MakeCanvas(nullptr, "canvas"), "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    ui::AddImage(panel, red);
    auto* rect = panel->GetComponent<RectTransform>();
    LateDrawing late;
    auto centre = [&] { return late.target.PixelAt(270, 480) >> 8; };
    // Nothing to stand in: left out until its picture is made on the loading thread.
    late.render.DrawFrame(engine, false);
    EXPECT_EQ(centre(), late.target.PixelAt(5, 5) >> 8);
    late.cache.FinishLoading();
    EXPECT_NE(late.cache.Find(red, 100, 100), nullptr);
    late.render.DrawFrame(engine, false);
    EXPECT_EQ(centre(), 0xff0000u);

    // Growing a few pixels a frame: drawn every frame from the picture it has, none made on the way.
    for (int step = 1; step <= 4; ++step) {
        rect->sizeDelta = {200.0f + 10 * step, 200.0f + 10 * step};
        late.render.DrawFrame(engine, false);
        late.cache.FinishLoading();
        EXPECT_EQ(centre(), 0xff0000u) << "step " << step;
        EXPECT_EQ(late.cache.Find(red, 100 + 5 * step, 100 + 5 * step), nullptr) << "step " << step;
    }
    // A size that holds is made for, and shown once made.
    for (int frame = 0; frame < 8; ++frame) {
        late.render.DrawFrame(engine, false);
        late.cache.FinishLoading();
    }
    EXPECT_NE(late.cache.Find(red, 120, 120), nullptr);
    EXPECT_EQ(late.target.PixelAt(270 - 58, 480) >> 8, 0xff0000u);

    // Without background loading every frame is whole, at the size it is drawn.
    late.cache.SetBackgroundLoading(false);
    rect->sizeDelta = {300, 300};
    late.render.DrawFrame(engine, false);
    EXPECT_EQ(late.target.PixelAt(270 - 73, 480) >> 8, 0xff0000u);
    EXPECT_NE(late.target.PixelAt(270 - 77, 480) >> 8, 0xff0000u);
}

TEST_F(SameFrame, ARadialFillIsMadeAheadAndKeptThroughASizeAnimation) {
    std::string red = Svg("red.svg", R"(<rect width="10" height="10" fill="#ff0000"/>)");
    GameObject* ring =
        ui::MakeRect(ui::MakeCanvas(nullptr, "canvas"), "ring", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    Image* fill = ui::AddImage(ring, red);
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Radial360;
    fill->fillOrigin = Image::kRadialTop;
    fill->fillAmount = 0.5f;  // clockwise from the top: the right half
    auto* rect = ring->GetComponent<RectTransform>();
    LateDrawing late;
    auto right = [&] { return late.target.PixelAt(270 + 25, 480 - 15) >> 8; };  // off the fill's edges

    late.render.DrawFrame(engine, false);
    const std::uint32_t ground = late.target.PixelAt(5, 5) >> 8;
    EXPECT_EQ(right(), ground) << "left out until its picture is made";
    late.cache.FinishLoading();
    const size_t made = late.cache.size();
    late.render.DrawFrame(engine, false);
    EXPECT_EQ(right(), 0xff0000u);
    EXPECT_EQ(late.target.PixelAt(270 - 25, 480 - 15) >> 8, ground);
    EXPECT_EQ(late.cache.size(), made) << "drawn from the picture made ahead";
    for (int step = 1; step <= 4; ++step) {
        rect->sizeDelta = {200.0f + 10 * step, 200.0f + 10 * step};
        late.render.DrawFrame(engine, false);
        late.cache.FinishLoading();
        EXPECT_EQ(right(), 0xff0000u) << "step " << step;
        EXPECT_EQ(late.cache.Find(red, 100 + 5 * step, 100 + 5 * step), nullptr) << "step " << step;
    }
}

TEST(CanvasWalk, AKeptWalkFollowsEnabledFlagsParentsAndNewGraphics) {
    Engine engine;
    engine.screen() = {540, 960};
    GameObject* a = ui::MakeCanvas(nullptr, "a");
    GameObject* b = ui::MakeCanvas(nullptr, "b", 1);
    Image* one = ui::AddImage(ui::MakeFull(a, "one"), "");
    Image* two = ui::AddImage(ui::MakeFull(a, "two"), "");
    Canvas* canvasA = a->GetComponent<Canvas>();
    Canvas* canvasB = b->GetComponent<Canvas>();
    auto walk = [](Canvas* c) {
        std::vector<Graphic*> g;
        c->CollectGraphics(g);
        return g;
    };
    EXPECT_EQ(walk(canvasA), (std::vector<Graphic*>{one, two}));
    one->SetEnabled(false);
    EXPECT_EQ(walk(canvasA), (std::vector<Graphic*>{two}));
    one->SetEnabled(true);
    two->transform().SetParent(&b->transform(), false);
    EXPECT_EQ(walk(canvasA), (std::vector<Graphic*>{one}));
    EXPECT_EQ(walk(canvasB), (std::vector<Graphic*>{two}));
    Image* three = ui::AddImage(ui::MakeFull(a, "three"), "");
    one->gameObject().SetActive(false);
    EXPECT_EQ(walk(canvasA), (std::vector<Graphic*>{three}));
    // A canvas moved under another is drawn as part of it, no longer on its own.
    EXPECT_EQ(Canvas::InDrawOrder(engine).size(), 2u);
    b->transform().SetParent(&a->transform(), false);
    EXPECT_EQ(Canvas::InDrawOrder(engine), (std::vector<Canvas*>{canvasA}));
    engine.Destroy(&three->gameObject());
    EXPECT_EQ(walk(canvasA), (std::vector<Graphic*>{two}));
}

TEST(PixelRegion, CutsLeaveWhatIsNotCovered) {
    struct Case {
        const char* what;
        PixelRect whole;
        std::vector<PixelRect> cuts;
        long area;
        size_t parts;
    };
    const std::vector<Case> cases = {
        {"a cut beside it", {0, 0, 10, 10}, {{10, 0, 5, 5}}, 100, 1},
        {"a hole in the middle", {0, 0, 10, 10}, {{3, 3, 4, 4}}, 84, 4},
        {"a band across", {0, 0, 10, 10}, {{-5, 4, 20, 2}}, 80, 2},
        {"all of it in two cuts", {0, 0, 10, 10}, {{0, 0, 6, 10}, {5, -1, 6, 12}}, 0, 0},
        {"an empty cut", {0, 0, 10, 10}, {{2, 2, 0, 5}}, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PixelRegion region;
        region.Reset(c.whole);
        for (const PixelRect& cut : c.cuts) region.Subtract(cut);
        EXPECT_EQ(region.Area(), c.area);
        EXPECT_EQ(region.parts().size(), c.parts);
        EXPECT_EQ(region.empty(), c.area == 0);
        // The parts are disjoint pieces of the whole, clear of every cut.
        for (size_t i = 0; i < region.parts().size(); ++i) {
            const PixelRect& p = region.parts()[i];
            EXPECT_FALSE(p.empty());
            for (const PixelRect& cut : c.cuts) EXPECT_FALSE(p.Overlaps(cut));
            for (size_t j = i + 1; j < region.parts().size(); ++j) EXPECT_FALSE(p.Overlaps(region.parts()[j]));
        }
    }
    // A cut that would leave too many pieces is not made: what is left stays covered by the parts.
    PixelRegion region;
    region.Reset({0, 0, 100, 100}, 4);
    region.Subtract({10, 10, 10, 10});
    region.Subtract({50, 50, 10, 10});
    EXPECT_TRUE(region.gaveUp());
    EXPECT_EQ(region.Area(), 100 * 100 - 100);
}
