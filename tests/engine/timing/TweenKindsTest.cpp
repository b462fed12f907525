/*
 * Runs each kind of tween for a counted number of frames and compares its target with values
 * worked out by hand. Most tests step the fixture's engine at 60 frames a second, so 30 frames are
 * half a second. The shake tests build an engine of their own from a seed, because they compare
 * whole paths between runs. Getter and setter tweens write to local variables captured by
 * reference, which is why the frames run while those locals are in scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/engine/timing/TweenFixture.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {
using TweenKinds = TweenFixture;

// Pushes its object along x in each Update, so that a child's jump has to land on a parent that is
// still moving.
struct Slide : Component {
    float speed = 2;
    void Update() override {
        Vec3 p = transform().position();
        transform().SetPosition({p.x + speed * engine().time().deltaTime, p.y, p.z});
    }
};
}  // namespace

TEST_F(TweenKinds, JumpHopsByItsPowerOverAStraightPath) {
    tr().SetPosition({1, 2, 0});
    Tweens::Jump(tr(), {5, 2, 0}, 3, 1, 1.0f).SetEase(Ease::Linear);
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        peak = std::max(peak, tr().position().y);
        // Index 29 is the 30th frame, progress 0.5: x is 1 + 4 * 0.5 = 3, and y is 2 plus a hop of
        // 3 * 4 * 0.5 * 0.5 = 3.
        if (i == 29) {
            EXPECT_NEAR(tr().position().x, 3, 1e-4f);
            EXPECT_NEAR(tr().position().y, 5, 1e-4f);
        }
    }
    EXPECT_NEAR(peak, 5, 1e-3f);
    EXPECT_EQ(tr().position(), (Vec3{5, 2, 0}));

    // Two hops touch down halfway; the hop adds to a path that climbs.
    Tweens::Jump(tr(), {5, 6, 0}, 1, 2, 1.0f).SetEase(Ease::Linear);
    // A quarter of the way is the top of the first hop: the path has climbed from 2 to 3 and the
    // hop adds its full power of 1.
    Frames(15);
    EXPECT_NEAR(tr().position().y, 3 + 1, 1e-3f);
    // Between the hops nothing is added, so y is the bare path: 2 + 4 * 0.5 = 4.
    Frames(15);
    EXPECT_NEAR(tr().position().y, 4, 1e-3f);
    Frames(30);
    EXPECT_EQ(tr().position(), (Vec3{5, 6, 0}));
}

TEST_F(TweenKinds, JumpEaseShapesTheFlight) {
    Tweens::Jump(tr(), {4, 0, 0}, 3, 1, 0.4f).SetEase(Ease::OutSine);
    Frames(12);
    float x = tr().position().x;
    EXPECT_NEAR(x, 4 * std::sin(3.14159265f / 4), 1e-3f);
    // The height follows the eased progress, not the raw time. At half time e is about 0.707, so y
    // is 12 * 0.707 * 0.293, about 2.49, already past the top of the hop.
    float e = x / 4;
    EXPECT_NEAR(tr().position().y, 3 * 4 * e * (1 - e), 1e-3f);
}

TEST_F(TweenKinds, LocalJumpLandsOnAMovingParent) {
    auto* player = engine.CreateObject("player");
    player->AddComponent<Slide>();
    obj->transform().SetPosition({-3, 1, 0});
    obj->transform().SetParent(&player->transform());
    int landed = 0;
    Vec3 landedAt, playerAt;
    Tweens::LocalJump(tr(), {0, 0, 0}, 3, 1, 0.5f).OnComplete([&] {
        // Both positions are read inside the completion, so they belong to the same moment of the
        // same frame and can be compared exactly.
        ++landed;
        landedAt = tr().position();
        playerAt = player->transform().position();
    });
    Frames(30);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(landedAt, playerAt);
    EXPECT_GT(playerAt.x, 0.9f);  // the parent did move meanwhile
}

TEST_F(TweenKinds, AxisMovesLeaveTheOtherAxesFree) {
    tr().SetPosition({0, 0, 5});
    // Two tweens run on one transform at once. Each may write only its own axis; if one wrote back
    // a whole stored position, it would undo the other's progress.
    Tweens::MoveY(tr(), 3, 1).SetEase(Ease::Linear);
    Tweens::MoveX(tr(), 2, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(tr().position().x, 1, 1e-4f);
    EXPECT_NEAR(tr().position().y, 1.5f, 1e-4f);
    EXPECT_EQ(tr().position().z, 5);

    auto* parent = engine.CreateObject("parent");
    parent->transform().SetPosition({5, 10, 0});
    auto* child = engine.CreateObject("child", &parent->transform());
    child->transform().SetLocalPosition({1, 1, 0});
    Tweens::LocalMoveX(child->transform(), 4, 0.5f);
    Tweens::MoveY(child->transform(), 0, 0.5f);  // world y 11 to 0 is local y 1 to -10
    Frames(30);
    EXPECT_EQ(child->transform().localPosition().x, 4);
    EXPECT_NEAR(child->transform().localPosition().y, -10, 1e-4f);
}

TEST_F(TweenKinds, RelativeEndsAddToTheStart) {
    tr().SetPosition({1, 1, 0});
    tr().SetLocalScale({2, 2, 2});
    // The given value is an offset here: y ends at 1 + 3 = 4 and the x scale at 2 + 1 = 3.
    Tweens::Move(tr(), {0, 3, 0}, 0.5f).SetRelative();
    Tweens::Scale(tr(), {1, 0, 0}, 0.5f).SetRelative();
    Frames(30);
    EXPECT_EQ(tr().position(), (Vec3{1, 4, 0}));
    EXPECT_EQ(tr().localScale(), (Vec3{3, 2, 2}));
}

namespace {
struct ShakeRun {
    std::vector<Vec3> path;
    Vec3 end;
};

// Shakes a fresh object and returns its offset from the start after each frame, plus its final
// position. A new engine for each call means equal seeds begin from the same random state.
ShakeRun RunShake(std::uint64_t seed, float randomness, bool fadeOut, float dt = 1 / 60.0f) {
    Engine e(seed);
    Transform& t = e.CreateObject("o")->transform();
    t.SetPosition({2, 3, 0});
    Tweens::ShakePosition(t, 0.5f, 1, 10, randomness, false, fadeOut).SetEase(Ease::Linear);
    ShakeRun run;
    // Adding 0.5 rounds to the nearest count, so a quotient a hair under 10 doesn't lose a frame.
    int frames = static_cast<int>(0.5f / dt + 0.5f);
    for (int i = 0; i < frames; ++i) {
        e.Tick(dt);
        run.path.push_back(t.position() - Vec3{2, 3, 0});
    }
    run.end = t.position();
    return run;
}

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

TEST(Shake, EndsAtItsStartWithinStrengthAndRepeatsFromItsSeed) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        ShakeRun run = RunShake(seed, 40, true);
        EXPECT_EQ(run.end, (Vec3{2, 3, 0}));
        float farthest = 0, lateFarthest = 0;
        for (size_t i = 0; i < run.path.size(); ++i) {
            Vec3 d = run.path[i];
            EXPECT_LE(d.Length(), 1 + 1e-4f);
            EXPECT_EQ(d.z, 0);
            farthest = std::max(farthest, d.Length());
            // With 30 frames this looks at index 22 onwards, where the fade must have cut the
            // swing to less than half.
            if (i >= run.path.size() * 3 / 4) lateFarthest = std::max(lateFarthest, d.Length());
        }
        EXPECT_GT(farthest, 0.9f);
        EXPECT_LT(lateFarthest, 0.45f);  // faded out
        EXPECT_EQ(RunShake(seed, 40, true).path, run.path);
    }
    EXPECT_NE(RunShake(1, 40, true).path, RunShake(2, 40, true).path);
}

TEST(Shake, EachDirectionTurnsBackWithinTheRandomness) {
    // 10 shakes a second for 0.5 s: five legs, the turning points at every 0.1 s.
    for (std::uint64_t seed : {1u, 7u, 9u}) {
        for (float randomness : {0.0f, 40.0f}) {
            ShakeRun run = RunShake(seed, randomness, false, 0.05f);
            ASSERT_EQ(run.path.size(), 10u);
            // The turn from one direction to the next is at least 180 - randomness degrees.
            float maxCos = std::cos((180 - randomness) * kDegToRad);
            // Steps of 0.05 s give two samples a leg, so the odd indices 1, 3, 5 and 7 are turning
            // points. The fifth leg leads back to the start and has no direction to compare, so k
            // stops at 3.
            for (int k = 1; k < 4; ++k) {
                Vec3 a = run.path[2 * k - 1], b = run.path[2 * k + 1];
                EXPECT_NEAR(a.Length(), 1, 1e-3f);  // no fade: every turning point at full strength
                // Between unit vectors the dot product is the cosine of the turn. Randomness 0
                // demands -1, a full reversal; 40 allows up to cos 140, about -0.766.
                float c = Dot(a.Normalized(), b.Normalized());
                EXPECT_LE(c, maxCos + 2e-3f) << "seed " << seed << " randomness " << randomness;
            }
        }
    }
}

TEST_F(TweenKinds, GetterSetterTweensForFloatVecAndColour) {
    float size = 1;
    Vec2 anchored{0, -600};
    Color tint{1, 1, 1, 1};
    int done = 0;
    Tweens::To([&] { return size; }, [&](float v) { size = v; }, 2.5f, 0.5f).SetEase(Ease::Linear);
    Tweens::ToVec2([&] { return anchored; }, [&](Vec2 v) { anchored = v; }, {0, 500}, 0.5f)
        .SetEase(Ease::OutSine)
        .OnComplete([&] { ++done; });
    Tweens::FadeAlpha([&] { return tint; }, [&](Color c) { tint = c; }, 0, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(size, 1.75f, 1e-4f);
    EXPECT_NEAR(anchored.y, -600 + 1100 * std::sin(3.14159265f / 4), 1e-2f);
    EXPECT_NEAR(tint.a, 0.5f, 1e-4f);
    // This holds only if the fade takes the other channels from the getter at each step instead of
    // from a colour saved at its start.
    tint.r = 0.2f;  // a tint set during the fade stays
    Frames(15);
    EXPECT_EQ(size, 2.5f);
    EXPECT_EQ(anchored, (Vec2{0, 500}));
    EXPECT_EQ(tint, (Color{0.2f, 1, 1, 0}));
    EXPECT_EQ(done, 1);

    Vec3 v{};
    Color c{1, 1, 1, 0};
    Tweens::ToVec3([&] { return v; }, [&](Vec3 x) { v = x; }, {2, 4, 6}, 1).SetEase(Ease::Linear);
    Tweens::ToColor([&] { return c; }, [&](Color x) { c = x; }, {0, 0, 0, 1}, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(v.y, 2, 1e-4f);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}
