/*
 * One allowed move shifts the object by speed times the frame step and stores the direction; a
 * refused move changes neither.
 */
#include <gtest/gtest.h>

#include "game/player/MoveController.h"
#include "tests/support/TestWorld.h"

using namespace game;

TEST(MoveControllerTest, StepsAlongTheDirectionOnlyWhileAllowed) {
    testing_world::TestWorld w;
    engine::GameObject* boss = w.engine.CreateObject("Boss");
    boss->transform().SetPosition({1, 2, 0});
    auto* mover = boss->AddComponent<MoveController>();
    mover->speed = 3;
    w.RunFrames(1);
    mover->Move({0, -1, 0});
    // Speed 3 along -y for one step takes y from 2 to 2 - 3 * kStep.
    EXPECT_NEAR(boss->transform().position().y, 2 - 3 * w.kStep, 1e-5);
    EXPECT_EQ(mover->Direction(), engine::Vec3(0, -1, 0));

    mover->SetIsAllowMove(false);
    mover->Move({1, 0, 0});
    EXPECT_NEAR(boss->transform().position().x, 1, 1e-6);
    EXPECT_EQ(mover->Direction(), engine::Vec3(0, -1, 0));
    EXPECT_FALSE(mover->IsAllowMove());
}
