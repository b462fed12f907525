#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/ObjectAspectRatio.h"
#include "tests/support/TestWorld.h"

using namespace game;
using engine::Vec2;

namespace {
struct Case {
    int width, height;
    Vec2 size;
};

// The size the component gives its backdrop when it is created on a screen of that size.
Vec2 SizedBackdrop(testing_world::TestWorld& w, int width, int height) {
    w.engine.screen().width = width;
    w.engine.screen().height = height;
    engine::RectTransform* rect = nullptr;
    {
        engine::Engine::BuildScope scope(w.engine);
        engine::GameObject* canvas = engine::ui::MakeCanvas(nullptr, "Canvas");
        engine::GameObject* backdrop = engine::ui::MakeRect(canvas, "Backdrop", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1, 1});
        rect = backdrop->GetComponent<engine::RectTransform>();
        canvas->AddComponent<ObjectAspectRatio>()->objectScale = rect;
    }
    return rect->sizeDelta;
}
}  // namespace

TEST(ObjectAspectRatio, EachRatioGetsTheSizeOfItsRow) {
    testing_world::TestWorld w;
    const Case cases[] = {
        {1080, 1920, {1080, 2160}},  // 1.78 -> 1.8: no row
        {1080, 2400, {1200, 2500}},  // 2.22 -> 2.2
        {720, 1440, {1100, 2200}},   // 2.0
        {1000, 1200, {1550, 2990}},  // 1.2
        {1536, 2048, {1450, 2890}},  // 1.33 -> 1.3
        {1000, 1500, {1280, 2560}},  // 1.5
        {1000, 2100, {1140, 2300}},  // 2.1
        {1000, 2300, {1200, 2560}},  // 2.3
        {1080, 2520, {1200, 2560}},  // 2.33 -> 2.3
        {1000, 3000, {1200, 2560}},  // 3.0: 2.3 or more
        {1000, 1000, {1080, 2160}},  // 1.0
        {1000, 1400, {1080, 2160}},  // 1.4
        {1920, 1080, {1080, 2160}},  // landscape
    };
    for (const Case& c : cases) EXPECT_EQ(SizedBackdrop(w, c.width, c.height), c.size) << c.width << " x " << c.height;
}

TEST(ObjectAspectRatio, RatiosRoundToOneDecimalHalvesToEven) {
    // Exact halves go to the even tenth; a ratio whose float lies just off a half goes its way.
    const Case cases[] = {
        {4, 5, {1550, 2990}},      // 1.25 exactly -> 1.2, not 1.3
        {400, 900, {1200, 2500}},  // 2.25 exactly -> 2.2, not 2.3
        {20, 47, {1200, 2560}},    // 2.35f is just under 2.35 -> 2.3
        {20, 29, {1280, 2560}},    // 1.45f is just over 1.45 -> 1.5
        {20, 23, {1080, 2160}},    // 1.15f is just under 1.15 -> 1.1
        {20, 41, {1100, 2200}},    // 2.05f is just under 2.05 -> 2.0
        {20, 43, {1200, 2500}},    // 2.15f is just over 2.15 -> 2.2
    };
    for (const Case& c : cases)
        EXPECT_EQ(ObjectAspectRatio::SizeFor(ObjectAspectRatio::RoundedRatio(c.width, c.height)), c.size)
            << c.height << " / " << c.width;
}

TEST(ObjectAspectRatio, WithoutARectangleNothingHappens) {
    testing_world::TestWorld w;
    engine::GameObject* o = w.engine.CreateObject("Backdrop");
    o->AddComponent<ObjectAspectRatio>()->SetAspectRatioSelectMap();
    EXPECT_FLOAT_EQ(ObjectAspectRatio::RoundedRatio(0, 1920), 0);
}
