/*
 * Checks EaseValue against hand-worked points, at and beyond both ends, and for overshoot. The
 * tests call it directly with no engine or shared state, so their order doesn't matter. Failures
 * in the first two tests print the curve's enum number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/timing/Ease.h"

using namespace engine;

namespace {
struct EasePoint {
    Ease ease;
    float t;
    float expected;
};
}  // namespace

TEST(Ease, KnownPoints) {
    // OutQuad is 1 - (1 - t)^2, so t 0.25 gives 1 - 0.5625 = 0.4375.
    const EasePoint points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
        {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        // 1 + 2.70158 * (-0.5)^3 + 1.70158 * (-0.5)^2
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const auto& p : points)
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f) << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveRunsFromZeroToOneAndClampsOutside) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                   Ease::InOutQuad, Ease::OutBack, Ease::OutCirc}) {
        // Compared exactly: a curve that only rounds close to 0 or 1 at its ends fails here.
        EXPECT_EQ(EaseValue(e, 0), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(EaseValue(e, 1), 1.0f) << static_cast<int>(e);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f) << static_cast<int>(e);
    }
}

TEST(Ease, OutBackOvershootsThenSettles) {
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.05f);
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::fmax(peak, EaseValue(Ease::OutBack, i / 100.0f));
    // The curve tops out near t 0.58, where 1 - 0.2 + 0.3 gives 1.1.
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    for (Ease e : {Ease::Linear, Ease::OutSine, Ease::OutQuad, Ease::OutCirc})
        for (int i = 0; i <= 100; ++i) EXPECT_LE(EaseValue(e, i / 100.0f), 1.0f);
}
