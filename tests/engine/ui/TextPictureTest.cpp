// A UI text is one finished picture, its rim baked in: made when the string or its look changes,
// shared by texts that show the same, and in a frame that may show pictures late, made within a
// budget per frame.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextPictureCache.h"
#include "engine/ui/TtfTextRasterizer.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {
// Keeps every text picture drawn: its name for the texture cache and its pixels' size.
class PictureSpy : public Renderer {
  public:
    struct Drawn {
        std::string label;
        std::uint64_t id = 0;
        SDL_Surface* surface = nullptr;
    };
    std::vector<Drawn> drawn;
    bool late = false;
    int width() const override { return 540; }
    int height() const override { return 960; }
    bool mayShowLate() const override { return late; }
    void BeginFrame(Color) override {}
    void DrawImage(const ImageDraw&) override {}
    void DrawMesh(const MeshDraw&) override {}
    void DrawSurface(const SurfaceDraw& d) override { drawn.push_back({d.label, d.id, d.surface}); }
    void EndFrame() override {}
};

// The fallback font, slowed down: every string takes a few milliseconds to make.
class SlowRasterizer : public TtfTextRasterizer {
  public:
    int made = 0;
    SDL_Surface* Rasterize(const std::string& utf8, const TextStyle& style) override {
        ++made;
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3);
        while (std::chrono::steady_clock::now() < until) {
        }
        return TtfTextRasterizer::Rasterize(utf8, style);
    }
};

// The fallback font, measuring slowly: each size a best fit tries takes a millisecond.
class SlowMeasure : public TtfTextRasterizer {
  public:
    int measured = 0;
    bool Measure(const std::string& utf8, const TextStyle& style, int& width, int& height) override {
        ++measured;
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
        while (std::chrono::steady_clock::now() < until) {
        }
        return TtfTextRasterizer::Measure(utf8, style, width, height);
    }
};

struct TextPictures : ::testing::Test {
    Engine engine;
    TtfTextRasterizer ttf;
    PictureSpy spy;
    TextPictureCache pictures;
    GameObject* canvas = nullptr;

    TextPictures() {
        engine.screen() = {540, 960};  // canvas scale 0.5
        canvas = ui::MakeCanvas(nullptr, "Canvas");
    }
    Text* Popup(const std::string& s, Vec2 at = {0, 0}) {
        GameObject* o = ui::MakeRect(canvas, s, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {400, 190});
        Text* t = ui::AddText(o, s, 78, Color{1.0f, 0.84f, 0.18f, 1});
        t->rimWidth = 7.8f;  // 4 pixels at this scale
        t->rimColor = {0.22f, 0.13f, 0.05f, 1};
        return t;
    }
    std::vector<PictureSpy::Drawn> Frame(TextRasterizer& text, bool share = true) {
        spy.drawn.clear();
        pictures.StartFrame(spy.late);
        Canvas::DrawAll(engine, spy, &text, share ? &pictures : nullptr);
        return spy.drawn;
    }
    static std::uint32_t Pixel(SDL_Surface* s, int x, int y) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    }
};

// The rim as drawing the glyphs twelve times, tinted, around the text and the text over them would
// lay it down: the reference the baked picture must give byte for byte.
SDL_Surface* TracedRim(SDL_Surface* glyphs, int radius, Color rim) {
    SDL_Surface* src = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    const int w = src->w, h = src->h, ow = w + 2 * radius, oh = h + 2 * radius;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGBA32);
    const auto* in = static_cast<const Uint8*>(src->pixels);
    auto alphaAt = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return in[y * src->pitch + x * 4 + 3] / 255.0f;
    };
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            const int sx = x - radius, sy = y - radius;
            float clear = 1;
            for (int k = 0; k < Text::kRimDirections; ++k) {
                float a = k * 360.0f / Text::kRimDirections * kDegToRad;
                int dx = static_cast<int>(std::lround(radius * std::cos(a)));
                int dy = static_cast<int>(std::lround(radius * std::sin(a)));
                clear *= 1 - alphaAt(sx - dx, sy - dy);
            }
            const float rimA = (1 - clear) * rim.a;
            float tr = 0, tg = 0, tb = 0, ta = 0;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
                const Uint8* p = in + sy * src->pitch + sx * 4;
                tr = p[0] / 255.0f, tg = p[1] / 255.0f, tb = p[2] / 255.0f, ta = p[3] / 255.0f;
            }
            Uint8* o = static_cast<Uint8*>(out->pixels) + y * out->pitch + x * 4;
            const float a = ta + rimA * (1 - ta);
            if (a <= 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            auto mix = [&](float t, float r) {
                return static_cast<Uint8>(
                    std::lround(std::clamp((t * ta + r * rimA * (1 - ta)) / a, 0.0f, 1.0f) * 255));
            };
            o[0] = mix(tr, rim.r), o[1] = mix(tg, rim.g), o[2] = mix(tb, rim.b);
            o[3] = static_cast<Uint8>(std::lround(a * 255));
        }
    SDL_FreeSurface(src);
    return out;
}
}  // namespace

TEST_F(TextPictures, APopupIsOnePictureWithItsRimRemadeOnlyWhenItChanges) {
    Text* t = Popup("+16");
    auto first = Frame(ttf, false);
    ASSERT_EQ(first.size(), 1u) << "the text and its rim are one draw";
    SDL_Surface* s = first[0].surface;
    ASSERT_NE(s, nullptr);
    // The glyphs' box plus four pixels of rim on every side.
    EXPECT_NEAR(s->w, t->drawnSize().x * 0.5f + 8, 0.01);
    EXPECT_NEAR(s->h, t->drawnSize().y * 0.5f + 8, 0.01);
    // Somewhere the rim shows dark and opaque, somewhere the gold of the glyphs.
    bool rim = false, gold = false;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            std::uint32_t p = Pixel(s, x, y);
            rim |= p == 0x38210dffu;
            gold |= (p >> 24) == 0xff && ((p >> 16) & 0xff) > 0xd0 && (p & 0xff) == 0xff;
        }
    EXPECT_TRUE(rim);
    EXPECT_TRUE(gold);

    // Fading does not make it again; a new string or rim colour does.
    t->color.a = 0.4f;
    EXPECT_EQ(Frame(ttf, false)[0].id, first[0].id);
    t->text = "+17";
    const std::uint64_t seventeen = Frame(ttf, false)[0].id;
    EXPECT_NE(seventeen, first[0].id);
    t->rimColor = {0, 0, 0, 1};
    EXPECT_NE(Frame(ttf, false)[0].id, seventeen);
}

TEST_F(TextPictures, TheBakedRimIsTheTracedCopiesByteForByte) {
    // Glyph-like blobs with soft edges and holes, at rim widths from one pixel up.
    std::mt19937 random(3);
    SDL_Surface* glyphs = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < glyphs->h; ++y)
        for (int x = 0; x < glyphs->w; ++x) {
            Uint8* p = static_cast<Uint8*>(glyphs->pixels) + y * glyphs->pitch + x * 4;
            p[0] = static_cast<Uint8>(random()), p[1] = static_cast<Uint8>(random()), p[2] = 200;
            p[3] = (x / 5 + y / 4) % 3 == 0 ? 0 : static_cast<Uint8>(random() % 3 == 0 ? random() : 255);
        }
    for (int radius : {1, 2, 4, 7}) {
        SCOPED_TRACE(radius);
        const Color rim{0.22f, 0.13f, 0.05f, 0.9f};
        SDL_Surface* baked = Text::BakeRim(glyphs, radius, rim);
        SDL_Surface* traced = TracedRim(glyphs, radius, rim);
        ASSERT_NE(baked, nullptr);
        ASSERT_EQ(baked->w, traced->w);
        ASSERT_EQ(baked->h, traced->h);
        bool same = true;
        for (int y = 0; y < baked->h && same; ++y)
            same = std::memcmp(static_cast<Uint8*>(baked->pixels) + y * baked->pitch,
                               static_cast<Uint8*>(traced->pixels) + y * traced->pitch, baked->w * 4) == 0;
        EXPECT_TRUE(same);
        SDL_FreeSurface(baked);
        SDL_FreeSurface(traced);
    }
    SDL_FreeSurface(glyphs);
}

TEST_F(TextPictures, PopupsShowingTheSameAmountShareOnePicture) {
    for (int i = 0; i < 6; ++i) Popup("+16", {i * 10.0f, i * 30.0f});
    Popup("+20", {0, -200});
    auto drawn = Frame(ttf);
    ASSERT_EQ(drawn.size(), 7u);
    std::set<std::uint64_t> ids;
    for (auto& d : drawn) ids.insert(d.id);
    EXPECT_EQ(ids.size(), 2u);
    // A popup of the same amount a moment later takes the kept picture.
    const std::uint64_t sixteen = drawn[0].id;
    for (auto* t : engine.FindAll<Text>()) engine.DestroyImmediate(&t->gameObject());
    Popup("+16");
    EXPECT_EQ(Frame(ttf)[0].id, sixteen);
}

TEST_F(TextPictures, AFrameThatMayShowLateMakesNewTextsWithinItsBudget) {
    SlowRasterizer slow;
    std::vector<Text*> lines;
    for (int i = 0; i < 4; ++i) lines.push_back(Popup("", {0, 200.0f + i * 100}));
    Text* counter = Popup("0");
    Frame(slow);
    ASSERT_EQ(slow.made, 1);
    for (int i = 0; i < 4; ++i) lines[i]->text = "line " + std::to_string(i);
    counter->text = "5";
    // Each picture takes longer than the budget: one a frame; till its turn the counter shows its
    // old picture and a new line nothing.
    spy.late = true;
    auto drawn = Frame(slow);
    EXPECT_EQ(slow.made, 2);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].label, "line 0");
    EXPECT_EQ(drawn[1].label, "0");
    auto current = [&] {
        auto d = Frame(slow);
        return d.size() == 5 && d.back().label == "5";
    };
    int frames = 1;
    while (!current() && frames < 20) ++frames;
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(slow.made, 6);
    // A complete frame waits for every picture.
    spy.late = false;
    for (Text* t : lines) t->text += "!";
    counter->text = "6";
    EXPECT_EQ(Frame(slow).size(), 5u);
    EXPECT_EQ(slow.made, 11);
}

TEST_F(TextPictures, ABestFitOverTheBudgetGoesOnInTheNextFramesAndLandsWhereAWholeFitDoes) {
    Text* t = Popup("Geschwindigkeitsbegrenzung");
    t->bestFit = true;
    t->wrap = false;
    t->rimWidth = 0;
    SlowMeasure whole;
    Frame(whole);
    const float fitted = t->drawnFontSize();
    ASSERT_LT(fitted, t->fontSize);
    ASSERT_GT(whole.measured, 3);

    Text* late = Popup("Geschwindigkeitsbegrenzung", {0, 300});
    late->bestFit = true;
    late->wrap = false;
    late->rimWidth = 0;
    late->fontSize = t->fontSize;
    t->gameObject().SetActive(false);
    pictures.Clear();
    spy.late = true;
    SlowMeasure slow;
    int frames = 0;
    while (Frame(slow).empty() && frames < 50) ++frames;
    EXPECT_GE(frames, 3) << "a trial or so a frame";
    EXPECT_FLOAT_EQ(late->drawnFontSize(), fitted);
    EXPECT_EQ(slow.measured, whole.measured) << "no trial made twice";

    // A text changing every frame still shows now and then.
    int current = 0;
    for (int i = 0; i < 8; ++i) {
        late->text = "Geschwindigkeit " + std::to_string(i);
        auto d = Frame(slow);
        current += !d.empty() && d.back().label == late->text;
    }
    EXPECT_GE(current, 3);
}
