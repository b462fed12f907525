/*
 * Checks farm animals: walking and idling inside a pen, being hit and harvested, and coming back
 * after a cooldown, plus the depth sorting of objects by height. Cow puts an animal in a pen and
 * runs one frame, after which it is already on its first walk. Walk and wait lengths are partly
 * random, so those tests check ranges or times that hold whatever was drawn. The harvest tests
 * then follow one timeline, in which each RunSeconds adds to the time since the harvest.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/harvest/AutoSorting.h"
#include "tests/game/harvest/HarvestFixture.h"

using namespace game;
using harvest_test::HarvestFixture;

namespace {

class AnimalControllerTest : public HarvestFixture {
  protected:
    // A cow at `at` in the pen [minX, maxX] x [minY, maxY], after its first frame (its first walk).
    AnimalController& Cow(engine::Vec2 at, float minX, float maxX, float minY, float maxY) {
        engine::GameObject* o = w.engine.Instantiate("Animal/cow", {at.x, at.y, 0});
        auto* cow = o->GetComponent<AnimalController>();
        cow->SetParam(minX, maxX, minY, maxY, nullptr);
        w.RunFrames(1);
        return *cow;
    }
    std::string Anim(AnimalController& a) { return a.skeletonZombie->CurrentAnimationName(0); }
};

}  // namespace

// An animal left of the pen's middle goes right; one at the middle or beyond goes left. A walk is
// at least 6 units but ends at the fence, so in a pen 4 wide the target is the edge itself: from x
// = 2 it is 0, from x = 1 it is 4.
TEST_F(AnimalControllerTest, WalksToTheOtherHalfInsideItsPen) {
    struct Case {
        const char* name;
        engine::Vec2 at;
        float minX, maxX;
        float wantX;  // NAN: anywhere 6 to 18 units to the right
        float wantScale;
    };
    for (Case c : {Case{"middle walks left to the edge", {2, 0}, 0, 4, 0, -1},
                   Case{"left half walks right to the edge", {1, 0}, 0, 4, 4, 1},
                   Case{"a pen of one column: same x faces left", {3, 0}, 3, 3, 3, -1},
                   Case{"a wide pen: at least 6 units", {0, 0}, 0, 40, NAN, 1}}) {
        SCOPED_TRACE(c.name);
        AnimalController& cow = Cow(c.at, c.minX, c.maxX, -2, 2);
        EXPECT_EQ(cow.skeletonZombie->scaleX(), c.wantScale);
        EXPECT_EQ(Anim(cow), "Move");
        EXPECT_FLOAT_EQ(cow.skeletonZombie->GetCurrent(0)->timeScale, 1.4f);
        // Until the walk ends and the idle wait starts: 18 units at 2 per second at most.
        for (int i = 0; i < 10 * 60 && !cow.IsInvoking(AnimalController::kRandomPointMove); ++i) w.RunFrames(1);
        ASSERT_TRUE(cow.IsInvoking(AnimalController::kRandomPointMove));
        engine::Vec3 p = cow.transform().position();
        // NAN compares unequal even to itself, so it has to be recognised with isnan.
        if (std::isnan(c.wantX)) {
            EXPECT_GE(p.x, 6 - 1e-3);
            EXPECT_LE(p.x, 18 + 1e-3);
        } else {
            EXPECT_NEAR(p.x, c.wantX, 1e-3);
        }
        EXPECT_GE(p.y, -2 - 1e-3);
        EXPECT_LE(p.y, 2 + 1e-3);
        EXPECT_EQ(Anim(cow), "Idle");
        // Removed at once so that the next case starts without the previous cow.
        w.engine.DestroyImmediate(&cow.gameObject());
    }
}

TEST_F(AnimalControllerTest, IdlesTwoAndAHalfToFiveAndAHalfSecondsBetweenWalks) {
    AnimalController& cow = Cow({0, 0}, 0, 4, 0, 0);
    w.RunSeconds(2.1);  // 4 units at 2 per second
    ASSERT_EQ(Anim(cow), "Idle");
    // 4.5 s in all. The walk took 2 s and the shortest wait is 2.5 s, so the cow cannot have set
    // off before now.
    w.RunSeconds(2.4);
    EXPECT_EQ(Anim(cow), "Idle");
    w.RunSeconds(3.1);
    EXPECT_EQ(Anim(cow), "Move");
}

TEST_F(AnimalControllerTest, SetAnimLeavesAPlayingAnimationAlone) {
    AnimalController& cow = Cow({0, 0}, 0, 4, 0, 0);
    engine::TrackEntry* walk = cow.skeletonZombie->GetCurrent(0);
    // The different loop flag and speed are ignored as well, because Move is already playing: the
    // same track entry stays, at its speed of 1.4.
    cow.SetAnim("Move", false, 3);
    EXPECT_EQ(cow.skeletonZombie->GetCurrent(0), walk);
    EXPECT_FLOAT_EQ(walk->timeScale, 1.4f);
    cow.Idle();
    EXPECT_EQ(Anim(cow), "Idle");
    EXPECT_FLOAT_EQ(cow.skeletonZombie->GetCurrent(0)->timeScale, 1);
}

TEST_F(AnimalControllerTest, AHitFlashesRedWithoutShakingOrEndingTheTutorial) {
    GameManager::tutorial = 0;
    AnimalController& cow = Cow({5, 5}, 0, 10, 0, 10);
    // A half-faded figure shows that the flash changes only the colour: alpha stays 0.5 both in
    // the red and after it.
    cow.skeletonZombie->SetAlpha(0.5f);
    cow.Thuhoach(playerTransform(), false);
    EXPECT_EQ(cow.skeletonZombie->color(), (engine::Color{1, 0, 0, 0.5f}));
    // One hit takes 1 of the 10 health points, so the cow survives.
    EXPECT_FLOAT_EQ(cow.crrHp, 9);
    EXPECT_EQ(GameManager::tutorial, 0);
    w.RunSeconds(0.1);
    EXPECT_EQ(cow.skeletonZombie->color(), (engine::Color{1, 1, 1, 0.5f}));
    EXPECT_FALSE(cow.isDeath);
}

TEST_F(AnimalControllerTest, AnInstantHarvestStopsItWhereItStandsAndItComesBackThere) {
    AnimalController& cow = Cow({0, 0}, 0, 20, 0, 0);
    w.RunSeconds(1);
    cow.ThuhoachNow(playerTransform());
    // The health is gone at once, while the death itself is checked a moment later.
    EXPECT_FLOAT_EQ(cow.crrHp, 0);
    w.RunSeconds(0.1);
    engine::Vec3 fell = cow.transform().position();
    EXPECT_TRUE(cow.isDeath);
    EXPECT_FLOAT_EQ(cow.skeletonZombie->color().a, 0);
    EXPECT_FALSE(cow.boxCollider->enabled());
    EXPECT_FALSE(cow.IsInvoking(AnimalController::kRandomPointMove));
    // Two pieces at 10 points each. The points count at the harvest, but the pieces reach the
    // store only after their flight.
    EXPECT_EQ(GameManager::totalPointFruit, 2 * 10);
    EXPECT_EQ(screen->Count("CheckBoosterDrop"), 1);
    EXPECT_EQ(PiecesInFlight(), 2u);

    // Already dead: a red flash and nothing more.
    cow.ThuhoachNow(playerTransform());
    w.RunSeconds(0.1);
    EXPECT_EQ(GameManager::totalPointFruit, 2 * 10);
    EXPECT_EQ(screen->Count("CheckBoosterDrop"), 1);

    w.RunSeconds(2);
    EXPECT_EQ(GameManager::totalFruit[2], 2);  // the cow's slot, never wood
    EXPECT_EQ(GameManager::totalWood, 0);
    // No walk goes on while the animal is down, so it will reappear on the spot where it fell.
    EXPECT_EQ(cow.transform().position(), fell);

    // 0.1 + 0.1 + 2 + 6 is 8.2 s, just past the cooldown.
    w.RunSeconds(6);  // 8 s cooldown from the harvest
    EXPECT_FALSE(cow.isDeath);
    EXPECT_FLOAT_EQ(cow.skeletonZombie->color().a, 1);
    EXPECT_TRUE(cow.boxCollider->enabled());
    EXPECT_FLOAT_EQ(cow.crrHp, 10);
    EXPECT_EQ(Anim(cow), "Move");
    w.RunSeconds(0.5);
    EXPECT_NE(cow.transform().position().x, fell.x);
}

TEST_F(AnimalControllerTest, ComesBackUntouchableWhileABossIsOnTheField) {
    AnimalController& cow = Cow({5, 5}, 0, 10, 0, 10);
    cow.ThuhoachNow(playerTransform());
    w.RunSeconds(0.1);
    // Announced while the cow is down, so the return itself has to take the boss into account.
    Observer::Instance().Notify(TopicName::bossAppear);
    // Longer than the 8 s cooldown: the cow is alive again but its collider stays off.
    w.RunSeconds(9);
    EXPECT_FALSE(cow.isDeath);
    EXPECT_FALSE(cow.boxCollider->enabled());
    Observer::Instance().Notify(TopicName::onDestroyBoss);
    // No frame runs in between; the notification itself turns the collider back on.
    EXPECT_TRUE(cow.boxCollider->enabled());
}

TEST_F(AnimalControllerTest, AutoSortingPutsLowerObjectsNearer) {
    engine::GameObject* o = w.engine.CreateObject("Walker");
    o->AddComponent<AutoSorting>();
    o->transform().SetPosition({3, -250, 0});
    w.RunFrames(1);
    // Depth is the height divided by 100: -250 gives -2.5. Below, 120 gives 1.2 and replaces the 7
    // that was set.
    EXPECT_EQ(o->transform().position(), (engine::Vec3{3, -250, -2.5f}));
    o->transform().SetPosition({3, 120, 7});
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(o->transform().position().z, 1.2f);

    // A still one is sorted at its feet once and then leaves the frame's work: moved later, it keeps
    // its depth.
    engine::GameObject* crop = w.engine.CreateObject("Crop");
    crop->transform().SetPosition({0, 300, 0});
    auto* still = crop->AddComponent<AutoSorting>();
    still->still = true;
    // The feet offset is added to the height before dividing: (300 - 100) / 100 = 2.
    still->feet = -100;
    w.RunFrames(2);
    EXPECT_FLOAT_EQ(crop->transform().position().z, 2.0f);
    // The component removes itself once its work is done.
    EXPECT_EQ(crop->GetComponent<AutoSorting>(), nullptr);
    crop->transform().SetPosition({0, 500, 2});
    w.RunFrames(1);
    // Still being sorted, it would now have a depth of (500 - 100) / 100 = 4.
    EXPECT_FLOAT_EQ(crop->transform().position().z, 2.0f);
}
