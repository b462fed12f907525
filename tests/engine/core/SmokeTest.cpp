/*
 * Normalizing a zero vector must give zero, not divide by its length.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

TEST(Vec, NormalizedZeroStaysZero) { EXPECT_EQ(engine::Vec3{}.Normalized(), engine::Vec3{}); }
