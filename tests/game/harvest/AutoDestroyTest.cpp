#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/harvest/AutoDestroy.h"
#include "tests/support/TestWorld.h"

using game::AutoDestroy;

// Set in the same step as it is added, the time counts from the object's first frame.
TEST(AutoDestroyTest, AnObjectGoesTheSetTimeAfterItsFirstFrame) {
    testing_world::TestWorld w;
    engine::GameObject* smoke = w.engine.CreateObject("Smoke");
    smoke->AddComponent<AutoDestroy>()->timeToDestroy = 2;
    engine::Handle<engine::GameObject> h(smoke);
    w.RunSeconds(1.95);
    EXPECT_TRUE(h);
    w.RunSeconds(0.1);
    EXPECT_FALSE(h);
}
