/*
 * Tests the player's walking: speed from upgrades and skins, the animation that goes with it,
 * freezing, walls and the skill some skins bring. Levels and skins live in GameManager, so most
 * tests set them there, spawn or change skin to have them read, and then check the controller, the
 * ring and the storage. Movement is checked by running frames and measuring the distance covered.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "tests/game/player/PlayerFixture.h"

using namespace game;
using player_test::PlayerFixture;

namespace {
class JoytickControllerTest : public PlayerFixture {
  protected:
    engine::SkeletonAnimation& figure() { return *parts.figure.Get(); }
    std::string Playing() { return figure().CurrentAnimationName(); }
    float PlayingScale() { return figure().GetCurrent(0)->timeScale; }
    engine::Vec3 At() { return root->transform().position(); }
};
}  // namespace

// Base 3, 0.5 per level, plus the skin. Level 2 with skin level 1 gives 3 + 1 + 0.5 = 4.5; level
// 10 would give 8.5 and is cut to 6. Skin level 0 still earns the first value, hence 3.5.
TEST_F(JoytickControllerTest, SpeedIsBasePlusLevelsPlusSkinBonusCappedAtMax) {
    // Skin 2 is a speed skin: 65 points at level 1 is 0.5 units per second.
    DataGame::listDataSkin[2]->data = {65, 130};
    struct Case {
        int level, skinLevel;
        float speed;
    };
    for (Case c : {Case{2, 1, 4.5f}, Case{0, 0, 3.5f}, Case{2, 2, 5.0f}, Case{10, 1, 6.0f}}) {
        SCOPED_TRACE(c.level);
        GameManager::levelUpgradeCapacity[0] = c.level;
        GameManager::levelSkin[2] = c.skinLevel;
        GameManager::idSkin = 2;
        Spawn();
        EXPECT_FLOAT_EQ(joy().speed, c.speed);
        EXPECT_FLOAT_EQ(joy().crrSpeed, c.speed);
        // The next case spawns a new player, so the old one has to go at once.
        w.engine.DestroyImmediate(root);
    }
}

// MaxSpeed raises speed to 6 while crrSpeed keeps the earned 3, and EndMaxSpeed goes back to that.
// The two levels bought meanwhile count only when ChangeSkin recomputes: 3 + 2 x 0.5 = 4.
TEST_F(JoytickControllerTest, SpeedBoughtDuringABoostWaitsForTheNextRecompute) {
    Spawn();
    EXPECT_FLOAT_EQ(joy().speed, 3);
    joy().MaxSpeed();
    GameManager::levelUpgradeCapacity[0] = 2;
    joy().UpgradeSpeed();
    EXPECT_FLOAT_EQ(joy().speed, 6);
    EXPECT_FLOAT_EQ(joy().crrSpeed, 3);
    joy().EndMaxSpeed();
    EXPECT_FLOAT_EQ(joy().speed, 3);
    joy().ChangeSkin(0);
    EXPECT_FLOAT_EQ(joy().speed, 4);
}

// Level 0 reads the same value as level 1, and a level past the end reads the last one: skin 3 at
// level 9 gives 33.
TEST_F(JoytickControllerTest, SkinBonusByLevelWithAnUnownedSkinTakingTheFirstValue) {
    Spawn();
    struct Case {
        int skin, level, type;
        float bonus;
    };
    // Skin k gives type k % 4 with 10k+1, 10k+2, 10k+3 by level.
    for (Case c : {Case{5, 0, 1, 51}, Case{5, 1, 1, 51}, Case{5, 3, 1, 53}, Case{4, 2, 0, 42}, Case{3, 9, 3, 33}}) {
        SCOPED_TRACE(c.skin * 10 + c.level);
        GameManager::levelSkin[c.skin] = c.level;
        joy().CheckSkin(c.skin);
        // The other three entries must be 0, so a bonus from the previous skin does not linger.
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(GameManager::increaseSkin[i], i == c.type ? c.bonus : 0);
    }
    // The strength bonus reaches the ring, the capacity bonus the storage.
    joy().CheckSkin(4);
    // Skin 4 was left at level 2 by the loop above, which gives 42.
    EXPECT_EQ(blades().strength, 42);
    GameManager::levelSkin[5] = 2;
    joy().CheckSkin(5);
    EXPECT_FLOAT_EQ(player().maxPointFruit, 100 + 52);
}

// Tries the 15 skins in turn, so the bar has to switch both on and off as they change.
TEST_F(JoytickControllerTest, SkillBarOnlyForTheSkillSkins) {
    Spawn();
    engine::GameObject* bar = joy().barSkill.Get();
    ASSERT_NE(bar, nullptr);
    for (int k = 0; k < 15; ++k) {
        joy().TrySkin(k);
        EXPECT_EQ(bar->activeSelf(), k == 7 || k == 9 || k == 10) << k;
        EXPECT_EQ(figure().resourcePath(), "SkeletonFarmer/Human_" + std::to_string(k));
    }
    joy().ChangeSkin(7);
    EXPECT_TRUE(bar->activeSelf());
    joy().ChangeSkin(3);
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FALSE(joy().isSkill);
}

// While a skin is borrowed, ChangeSkin(4) has no visible effect, and when the booster ends the
// player is back in skin 1 from GameManager.
TEST_F(JoytickControllerTest, BorrowedSkinHoldsUntilTheBoosterEnds) {
    GameManager::idSkin = 1;
    Spawn();
    joy().ChangeSkinBooster(9);
    joy().ChangeSkin(4);
    EXPECT_EQ(joy().idSkinCurrent, 9);
    EXPECT_EQ(figure().resourcePath(), "SkeletonFarmer/Human_9");
    joy().EndChangeSkinBooster();
    EXPECT_EQ(joy().idSkinCurrent, 1);
    EXPECT_FALSE(joy().isChange);
}

TEST_F(JoytickControllerTest, WalkTurnsAndLoadedWalkStartsTheFrameAfterStorageFills) {
    Spawn();
    EXPECT_EQ(Playing(), "Idle");
    joy().OnMoveJoy({-1, 0});
    w.RunFrames(60);
    // 60 frames are one second at speed 3. The tolerance is a little more than one frame's step of
    // 0.05.
    EXPECT_NEAR(At().x, -3, 0.06);
    EXPECT_TRUE(figure().flipX());
    EXPECT_EQ(Playing(), "Move");
    EXPECT_FLOAT_EQ(PlayingScale(), 1.1f);

    // A change of speed keeps the playing walk's time scale.
    joy().SetSpeed(6);
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(PlayingScale(), 1.1f);

    GameManager::totalPointFruit = 100;
    player().SetSlideBar();
    // SetSlideBar does not touch the animation itself; the next frame sees the full storage and
    // switches.
    EXPECT_EQ(Playing(), "Move");
    w.RunFrames(1);
    EXPECT_EQ(Playing(), "Move_Bao");
    // Filling up calmed the ring, which gave the walk its earned speed back.
    EXPECT_FLOAT_EQ(joy().speed, 3);
    EXPECT_FLOAT_EQ(PlayingScale(), 1.1f);

    joy().OnStopPlayer();
    w.RunFrames(1);
    EXPECT_EQ(Playing(), "Idle_Bao");
    EXPECT_EQ(parts.body->velocity(), engine::Vec2(0, 0));
}

TEST_F(JoytickControllerTest, StraightUpWalksWithoutTurning) {
    Spawn();
    // Walks left first, so the figure is already flipped when the stick goes straight up.
    joy().OnMoveJoy({-0.5f, 0});
    w.RunFrames(1);
    engine::Vec3 before = At();
    joy().OnMoveJoy({0, 1});
    EXPECT_EQ(joy().idRun, 2);
    w.RunFrames(30);
    // 30 frames at speed 3 are 1.5 units.
    EXPECT_NEAR(At().y - before.y, 1.5, 0.06);
    EXPECT_NEAR(At().x, before.x, 1e-4);
    // With no sideways part in the input, the figure keeps facing the way it last did.
    EXPECT_TRUE(figure().flipX());
    // A NaN from the stick must leave the running state as it was.
    joy().OnMoveJoy({NAN, 1});
    EXPECT_EQ(joy().idRun, 2);
}

// The stick is registered in idRun, but neither the position nor the animation follows while
// movement is not allowed.
TEST_F(JoytickControllerTest, FrozenPlayerNeitherMovesNorChangesAnimation) {
    Spawn();
    joy().SetIsAllowMove(false);
    joy().OnMoveJoy({1, 0});
    w.RunFrames(30);
    EXPECT_EQ(joy().idRun, 1);
    EXPECT_NEAR(At().x, 0, 1e-4);
    EXPECT_EQ(Playing(), "Idle");
}

TEST_F(JoytickControllerTest, WallsStopTheWalk) {
    engine::GameObject* wall = w.engine.CreateObject("Wall");
    wall->transform().SetPosition({2, 0, 0});
    wall->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 10});
    Spawn();
    joy().OnMoveJoy({1, 0});
    // Without the wall this would carry the player 6 units, so stopping short is the wall's doing.
    w.RunSeconds(2);
    // The wall's face is at 1.75 and the body's radius 0.3.
    EXPECT_NEAR(At().x, 1.45, 0.05);
}

// One target stands inside the reach at 5 units and one outside at 6.6. Using the skill empties
// the bar and spawns a wave that hangs on the player and removes itself.
TEST_F(JoytickControllerTest, SkillHarvestsEverythingInItsReachOnceTheBarIsFull) {
    GameManager::idSkin = 7;
    Spawn();
    auto* nearTarget = AddTarget({5, 0}, 1000);
    auto* farTarget = AddTarget({0, 6.6f}, 0);
    // The bar has only begun to fill, so this call must do nothing.
    joy().CheckUseSkill();
    EXPECT_EQ(nearTarget->instant, 0);

    // A little over the ten seconds the bar needs to fill.
    w.RunSeconds(10.1);
    EXPECT_FLOAT_EQ(joy().imgSlideSkill->fillAmount, 1);
    joy().CheckUseSkill();
    EXPECT_EQ(nearTarget->instant, 1);
    EXPECT_EQ(farTarget->instant, 0);
    EXPECT_FLOAT_EQ(joy().timeSkill, 0);
    engine::GameObject* wave = w.engine.activeScene().Find("SkillBig");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->transform().parent(), &root->transform());
    EXPECT_EQ(wave->transform().localPosition(), engine::Vec3(0, 0, 0));
    // The wave lives for about 3 seconds: still there at 2.9, gone by 3.1.
    w.RunSeconds(2.9);
    EXPECT_NE(w.engine.activeScene().Find("SkillBig"), nullptr);
    w.RunSeconds(0.2);
    EXPECT_EQ(w.engine.activeScene().Find("SkillBig"), nullptr);

    // Other skill skins reach 4.
    joy().ChangeSkin(9);
    // Filling the timer by hand saves waiting for the bar again.
    joy().timeSkill = joy().timeMaxSkill;
    joy().CheckUseSkill();
    // Still 1, from the first skill: at 5 units the target lies beyond this skin's reach.
    EXPECT_EQ(nearTarget->instant, 1);
}
