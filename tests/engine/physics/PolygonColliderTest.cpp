/*
 * Checks how an outline is cut into convex pieces, first on the bare split function and then
 * through colliders in a world. The helpers measure area and convexity independently, so a split
 * is judged by its geometry and piece count, not by where the cuts run. Outlines that cannot be
 * cut must yield no pieces.
 */
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physics_test;

namespace {
// Sums the cross products of neighbouring corners (the shoelace formula); the absolute value makes
// the winding irrelevant. The triangle (0, 0), (1, 0), (0, 1) sums to 1 and gives 0.5.
float Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::fabs(a) * 0.5f;
}

bool Convex(const std::vector<Vec2>& p) {
    float sign = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (cross * sign < 0) return false;
        // Zero means three corners in line, which tells nothing about the turning direction, so
        // the last real turn is kept. In the L, the turn at (2, 1) gives 1 and the one at (1, 1)
        // gives -1: their product is negative.
        if (cross != 0) sign = cross;
    }
    return true;
}

std::vector<Vec2> RegularPolygon(int n, float r) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}
}  // namespace

TEST(PolygonSplit, PiecesAreConvexSmallEnoughAndCoverTheOutline) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        // Each cut through a convex outline repeats two corners, so k pieces of at most 8 corners
        // cover 6k + 2 of them: two reach 14, three reach 20. The L's six corners make 6 - 2 = 4
        // triangles.
        size_t pieces;  // 0: rejected
    };
    const std::vector<Vec2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    std::vector<Vec2> clockwiseL(lShape.rbegin(), lShape.rend());
    const Case cases[] = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, 1},
        {"octagon", RegularPolygon(8, 1), 1},
        {"twelve corners", RegularPolygon(12, 1), 2},
        {"twenty corners", RegularPolygon(20, 1), 3},
        {"concave L", lShape, 4},
        {"concave L clockwise, closed",
         [&] {
             auto p = clockwiseL;
             p.push_back(p.front());
             return p;
         }(),
         4},
        {"two corners", {{0, 0}, {1, 0}}, 0},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, 0},
        {"crossing bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pieces = PolygonCollider::Split(c.outline);
        ASSERT_EQ(pieces.size(), c.pieces);
        if (c.pieces == 0) continue;
        float total = 0;
        for (auto& piece : pieces) {
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(Convex(piece));
            total += Area(piece);
        }
        std::vector<Vec2> open = c.outline;
        if (open.front() == open.back()) open.pop_back();
        // A gap between pieces would make the total too small, an overlap too large.
        EXPECT_NEAR(total, Area(open), 1e-4f);
    }
}

TEST_F(PhysicsTest, AConcavePolygonCollidesOnlyWhereItHasArea) {
    auto* poly = Make("L", {0, 0})->AddComponent<PolygonCollider>();
    poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // The result counts colliders, not the pieces the outline was cut into.
    EXPECT_EQ(Physics::OverlapCircleAll({1.5f, 0.5f}, 0.1f).size(), 1u);
    EXPECT_EQ(Physics::OverlapCircleAll({0.5f, 1.5f}, 0.1f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapCircleAll({1.5f, 1.5f}, 0.1f).empty());  // the notch
}

TEST_F(PhysicsTest, AnOutlineThatCannotBeCutIsLoggedAndGetsNoFixture) {
    Log::SetEcho(false);
    // Cleared first, so that the check below cannot match an older entry.
    Log::Clear();
    auto* poly = Make("bad", {0, 0})->AddComponent<PolygonCollider>();
    poly->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    Log::SetEcho(true);
    EXPECT_TRUE(Log::Contains("PolygonCollider on \"bad\""));
    EXPECT_FALSE(poly->HasFixtures());
    EXPECT_TRUE(Physics::OverlapCircleAll({0.5f, 0.5f}, 1).empty());
    Run(2);
}
