#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

TEST(CanvasScale, FitsTheReferenceAndExtendsTheSpareLength) {
    struct Case {
        float w, h, scale, canvasW, canvasH;
    } cases[] = {
        {1080, 1920, 1, 1080, 1920},   // the reference itself
        {540, 960, 0.5f, 1080, 1920},  // same shape, smaller
        {1080, 2400, 1, 1080, 2400},   // a taller phone: the canvas grows in height
        {1440, 1920, 1, 1440, 1920},   // a wider screen: in width
        {600, 1000, 0.5208333f, 1152, 1920}, {1920, 1080, 0.5625f, 3413.333f, 1920},  // landscape: fitted by height
    };
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        EXPECT_NEAR(Canvas::ScaleFor(c.w, c.h, {1080, 1920}), c.scale, 1e-5);
        Vec2 size = Canvas::SizeFor(c.w, c.h, {1080, 1920});
        EXPECT_NEAR(size.x, c.canvasW, 1e-2);
        EXPECT_NEAR(size.y, c.canvasH, 1e-2);
    }
    // Canvas (x, y up) to screen (y down).
    Vec2 p = Canvas::CanvasToScreen(540, 960, {1080, 1920}).Apply({100, 200});
    EXPECT_FLOAT_EQ(p.x, 50);
    EXPECT_FLOAT_EQ(p.y, 860);
}

TEST(RectTransformResolve, AnchorsPivotPositionAndSize) {
    const Rect parent{-500, -1000, 1000, 2000};  // a parent whose pivot is its centre
    struct Case {
        const char* what;
        Vec2 aMin, aMax, pivot, pos, delta;
        Rect rect;  // own space
        Vec2 at;    // pivot in the parent's space
    } cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {-100, -50, 200, 100}, {0, 0}},
        {"offset", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -40}, {200, 100}, {-100, -50, 200, 100}, {30, -40}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {300, 80}, {0, -80, 300, 80}, {-490, 990}},
        {"bottom panel below", {.5f, 0}, {.5f, 0}, {.5f, 0}, {0, -600}, {1080, 900}, {-540, 0, 1080, 900}, {0, -1600}},
        {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-500, -1000, 1000, 2000}, {0, 0}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {10, 0}, {-40, -100}, {-480, -950, 960, 1900}, {10, 0}},
        {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 150}, {-500, -150, 1000, 150}, {0, 1000}},
        {"pivot right", {1, .5f}, {1, .5f}, {1, .5f}, {-112, 0}, {200, 100}, {-200, -50, 200, 100}, {388, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Vec2 at;
        Rect r = RectTransform::Resolve(parent, c.aMin, c.aMax, c.pivot, c.pos, c.delta, &at);
        EXPECT_EQ(r, c.rect);
        EXPECT_EQ(at, c.at);
    }
}

TEST(RectTransformResolve, NestedElementsFollowTheCanvasAndTheirTransforms) {
    Engine engine;
    engine.screen().width = 540;
    engine.screen().height = 1200;  // canvas 1080 x 2400
    auto* root = engine.CreateObject("canvas");
    root->AddComponent<Canvas>();
    auto* panel = engine.CreateObject("panel", &root->transform());
    auto* prt = panel->AddComponent<RectTransform>();
    prt->anchorMin = {0, 1};
    prt->anchorMax = {1, 1};
    prt->pivot = {0.5f, 1};
    prt->sizeDelta = {0, 400};
    auto* child = engine.CreateObject("child", &panel->transform());
    auto* crt = child->AddComponent<RectTransform>();
    crt->anchorMin = crt->anchorMax = {1, 0};
    crt->pivot = {1, 0};
    crt->sizeDelta = {100, 50};
    // The child sits in the panel's bottom-right corner, the panel at the top of a tall canvas.
    EXPECT_EQ(crt->CanvasRect(), (Rect{980, 2000, 100, 50}));
    EXPECT_TRUE(crt->ContainsCanvasPoint({1000, 2010}));
    EXPECT_FALSE(crt->ContainsCanvasPoint({970, 2010}));

    // Scaling the panel about its pivot (top centre) scales the child with it.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    Rect r = crt->CanvasRect();
    EXPECT_NEAR(r.x, 540 + 220, 1e-3);
    EXPECT_NEAR(r.y, 2400 - 200, 1e-3);
    EXPECT_NEAR(r.w, 50, 1e-3);

    // An object without a rectangle passes its parent's on.
    panel->transform().SetLocalScale({1, 1, 1});
    auto* group = engine.CreateObject("group", &panel->transform());
    auto* inner = engine.CreateObject("inner", &group->transform());
    auto* irt = inner->AddComponent<RectTransform>();
    irt->Stretch();
    EXPECT_EQ(irt->CanvasRect(), (Rect{0, 2000, 1080, 400}));
}

TEST(ImageFill, LinearFillsCutTheRectangleAndTheImage) {
    Rect r{0, 0, 200, 100};
    auto h = Image::LinearFill(r, FillMethod::Horizontal, Image::kOriginLeft, 0.25f);
    EXPECT_EQ(h.rect, (Rect{0, 0, 50, 100}));
    EXPECT_FLOAT_EQ(h.u1, 0.25f);
    h = Image::LinearFill(r, FillMethod::Horizontal, Image::kOriginRight, 0.25f);
    EXPECT_EQ(h.rect, (Rect{150, 0, 50, 100}));
    EXPECT_FLOAT_EQ(h.u0, 0.75f);
    auto v = Image::LinearFill(r, FillMethod::Vertical, Image::kOriginBottom, 0.4f);
    EXPECT_EQ(v.rect, (Rect{0, 0, 200, 40}));
    EXPECT_FLOAT_EQ(v.v0, 0.6f);  // the image's bottom part
    v = Image::LinearFill(r, FillMethod::Vertical, Image::kOriginTop, 1.5f);
    EXPECT_EQ(v.rect, r);
}

TEST(ImageFill, RadialFillFollowsTheEdgesThroughTheCorners) {
    Rect r{0, 0, 100, 100};
    // A quarter, clockwise from the top: centre, top middle, top-right corner, right middle.
    auto q = Image::RadialFill(r, Image::kRadialTop, 0.25f, true);
    ASSERT_EQ(q.size(), 4u);
    EXPECT_NEAR(q[1].x, 50, 1e-3);
    EXPECT_NEAR(q[1].y, 100, 1e-3);
    EXPECT_NEAR(q[2].x, 100, 1e-3);
    EXPECT_NEAR(q[2].y, 100, 1e-3);
    EXPECT_NEAR(q[3].x, 100, 1e-3);
    EXPECT_NEAR(q[3].y, 50, 1e-3);
    // Anticlockwise from the top the first corner is the top-left.
    auto a = Image::RadialFill(r, Image::kRadialTop, 0.25f, false);
    EXPECT_NEAR(a[2].x, 0, 1e-3);
    // Nearly full: all four corners.
    EXPECT_EQ(Image::RadialFill(r, Image::kRadialBottom, 0.99f, true).size(), 7u);
    EXPECT_EQ(Image::RadialFill(r, Image::kRadialBottom, 0, true).size(), 1u);
}

TEST(ImageDraw, FilledImagesReachTheRendererCut) {
    Engine engine;
    engine.screen().width = 1080;
    engine.screen().height = 1920;
    auto* render = engine.AddSystem<RenderSystem>();
    auto* root = engine.CreateObject("canvas");
    root->AddComponent<Canvas>();
    auto* o = engine.CreateObject("bar", &root->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = {400, 100};
    auto* img = o->AddComponent<Image>();
    img->sprite = "bar";
    img->type = ImageType::Filled;
    img->fillAmount = 0.5f;
    auto* ring = engine.CreateObject("ring", &root->transform());
    ring->AddComponent<RectTransform>();
    auto* r = ring->AddComponent<Image>();
    r->sprite = "ring";
    r->type = ImageType::Filled;
    r->fillMethod = FillMethod::Radial360;
    r->fillAmount = 0.5f;
    engine.Tick(1 / 60.f);
    auto& null = static_cast<NullRenderer&>(render->renderer());
    auto bar = null.Find("bar").at(0);
    EXPECT_FLOAT_EQ(bar.x, 340);
    EXPECT_FLOAT_EQ(bar.w, 200);
    EXPECT_FLOAT_EQ(bar.y, 910);
    auto half = null.Find("ring").at(0);
    EXPECT_EQ(half.kind, DrawRecord::Kind::Mesh);
    // Clockwise from the bottom, half a turn covers the left half of the 100 x 100 ring.
    EXPECT_FLOAT_EQ(half.w, 50);
    EXPECT_FLOAT_EQ(half.x, 490);
}
