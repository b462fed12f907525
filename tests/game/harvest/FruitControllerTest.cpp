/*
 * Harvests crops and trees in a simulated world, by the player's ring or by direct calls, and
 * follows each harvest from the hit through the flash, the flying pieces and the cooldown to
 * regrowth. The player's load rises at once, while produce is counted when pieces land, so the
 * checks depend on how much time has run. Boss messages sent through the shared Observer switch
 * the targets' colliders and drawing order on top of that cycle. Totals, tutorial step and
 * evolution level are static GameManager fields that the tests set and read directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"
#include "tests/game/harvest/HarvestFixture.h"

using namespace game;
using harvest_test::HarvestFixture;

namespace {

class FruitControllerTest : public HarvestFixture {
  protected:
    // The hit points after each change while the ring keeps cutting, until harvested or time is up.
    std::vector<float> HpSteps(FruitController& f, double seconds) {
        std::vector<float> steps;
        float last = f.hp;
        // Runs at 60 frames a second and compares before each frame. The final 0 is still recorded
        // because the harvested flag is set after the flash, some frames later than the hit that
        // used up the last point.
        for (long i = 0; i < std::lround(seconds * 60) && !f.isThuHoach; ++i) {
            if (f.crrHp != last) steps.push_back(last = f.crrHp);
            w.RunFrames(1);
        }
        return steps;
    }
    static bool Touchable(FruitController& f) { return f.boxCollider->enabled(); }
};

}  // namespace

TEST_F(FruitControllerTest, DamageGrowsWithEvolutionAndMaxPower) {
    struct Case {
        int e, normal, maxCap;
    };
    // A stored evolution near the int limit hits as hard as an int holds.
    for (Case c : {Case{0, 1, 3}, Case{1, 3, 5}, Case{2, 4, 6}, Case{3, 6, 8}, Case{INT_MAX, INT_MAX, INT_MAX}}) {
        // Max power adds 2 at evolutions 0 to 3; at the limit there is no room left, so both kinds
        // of hit give the same damage.
        SCOPED_TRACE(c.e);
        GameManager::levelUpgradeBlade[0] = c.e;
        EXPECT_EQ(FruitController::Damage(false), c.normal);
        EXPECT_EQ(FruitController::Damage(true), c.maxCap);
    }
}

TEST_F(FruitControllerTest, ThreeHitPointsTakeThreeBladePassesAtEvolutionZero) {
    auto& wheat = Place("Crop/wheat", {1.0f, 0});
    EXPECT_EQ(HpSteps(wheat, 5), (std::vector<float>{2, 1, 0}));
    w.RunFrames(4);
    EXPECT_TRUE(wheat.isThuHoach);
    EXPECT_FALSE(Touchable(wheat));
    // Two pieces of 5 points each. The booster check runs once for the harvest, not once per
    // piece.
    EXPECT_EQ(GameManager::totalPointFruit, 2 * 5);
    EXPECT_EQ(screen->Count("CheckBoosterDrop"), 1);
    // Where the crop stands; its depth is its own.
    EXPECT_EQ(screen->boosterDrops.back().xy(), (engine::Vec2{1.0f, 0}));
}

TEST_F(FruitControllerTest, OneMaxPowerHitHarvestsThreeHitPoints) {
    auto& wheat = Place("Crop/wheat", {5, 5});  // out of the ring's reach
    // A max power hit at evolution 0 takes 3, exactly the wheat's hit points. The white sprite
    // shows at once, and the harvest follows when the flash ends.
    wheat.Thuhoach(playerTransform(), true);
    EXPECT_FLOAT_EQ(wheat.crrHp, 0);
    EXPECT_EQ(wheat.spriteFruit->sprite, wheat.spriteWhite);
    w.RunSeconds(0.1);
    EXPECT_EQ(wheat.spriteFruit->sprite, wheat.spriteNormal);
    EXPECT_TRUE(wheat.isThuHoach);
}

TEST_F(FruitControllerTest, AHitShakesTheSpriteAndEndsTheHarvestTutorial) {
    GameManager::tutorial = 0;
    auto& wheat = Place("Crop/wheat", {5, 5});
    engine::Vec3 rest = wheat.spriteFruit->transform().position();
    // The shake's far point is worked out when the crop is placed, 0.1 to the right of rest. The
    // sprite is there about 0.1 s after a hit and back at rest by 0.25 s.
    EXPECT_EQ(wheat.pos, (engine::Vec3{rest.x + 0.1f, rest.y, 0}));
    wheat.Thuhoach(playerTransform(), false);
    EXPECT_EQ(GameManager::tutorial, 1);
    w.RunSeconds(0.1);
    EXPECT_NEAR(wheat.spriteFruit->transform().position().x, rest.x + 0.1f, 0.02f);
    w.RunSeconds(0.15);
    EXPECT_NEAR(wheat.spriteFruit->transform().position().x, rest.x, 1e-4);
    // The instant harvest leaves the tutorial alone.
    GameManager::tutorial = 0;
    wheat.ThuhoachNow(playerTransform());
    EXPECT_EQ(GameManager::tutorial, 0);
}

TEST_F(FruitControllerTest, NoProduceStillCountsAsAHarvestAndRegrows) {
    // The player is already fully loaded, so no pieces can be given, yet the crop still goes
    // through its whole cycle.
    GameManager::totalPointFruit = static_cast<int>(player().maxPointFruit);
    auto& corn = Place("Crop/corn", {5, 5});
    corn.ThuhoachNow(playerTransform());
    w.RunSeconds(0.1);
    EXPECT_TRUE(corn.isThuHoach);
    EXPECT_EQ(PiecesInFlight(), 0u);
    EXPECT_TRUE(player().isFull);  // the slide bar ran its full check
    EXPECT_EQ(screen->Count("CheckBoosterDrop"), 1);
    w.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(corn.spriteFruit->color.a, 0);
    // The 6 s cooldown runs from the start of the fade (0.05 s after the hit), then 0.5 s of
    // growing back.
    w.RunSeconds(5.7);
    // 6.4 s after the hit: the cooldown ended at 6.05 s and growing back lasts until 6.55 s, so
    // the crop is partly visible but still counts as harvested.
    EXPECT_TRUE(corn.isThuHoach);
    EXPECT_GT(corn.spriteFruit->color.a, 0.3f);
    EXPECT_FALSE(Touchable(corn));
    w.RunSeconds(0.2);
    EXPECT_FALSE(corn.isThuHoach);
    EXPECT_FLOAT_EQ(corn.spriteFruit->color.a, 1);
    EXPECT_FLOAT_EQ(corn.crrHp, corn.hp);
    EXPECT_TRUE(Touchable(corn));
}

TEST_F(FruitControllerTest, QuestSlotsDecideSlotAndWeightOfCropsThatHaveOne) {
    struct Case {
        std::array<int, 3> slots;
        int wantIdPos, wantPoints;
    };
    // Tomato (3) weighs 8 in the table; the designer values are slot 2, 9 points.
    for (Case c : {Case{{3, 1, 100}, 0, 8}, Case{{0, 3, 3}, 1, 8}, Case{{0, 1, 100}, 2, 9}, Case{{-1, -1, -1}, 2, 9}}) {
        player().idFruit = c.slots;
        FruitController* tomato = nullptr;
        {
            // No frame runs before the checks, and slot 0 is expected although 2 is assigned after
            // Instantiate. The quest slots are therefore looked up when the scope closes, once
            // both fields are set.
            engine::Engine::BuildScope scope(w.engine);
            tomato = w.engine.Instantiate("Crop/tomato", {5, 5, 0})->GetComponent<FruitController>();
            tomato->idPos = 2;
            tomato->pointFruit = 9;
        }
        EXPECT_EQ(tomato->idPos, c.wantIdPos);
        EXPECT_EQ(tomato->pointFruit, c.wantPoints);
    }
}

TEST_F(FruitControllerTest, TwoHitsInOneFlashBothCountAndHarvestOnce) {
    player().idFruit = {2, 1, 100};
    auto& carrot = Place("Crop/carrot", {5, 5});  // hp 1, one piece of 7 points
    carrot.Thuhoach(playerTransform(), false);
    w.RunFrames(1);
    carrot.Thuhoach(playerTransform(), false);
    // Hit points are not held at 0, so the second hit shows as -1. One harvest still means 7
    // points, not 14, and one piece.
    EXPECT_FLOAT_EQ(carrot.crrHp, -1);
    w.RunSeconds(0.2);
    EXPECT_EQ(GameManager::totalPointFruit, 7);
    EXPECT_EQ(PiecesInFlight(), 1u);
    EXPECT_EQ(screen->Count("CheckBoosterDrop"), 1);
    w.RunSeconds(2);
    EXPECT_EQ(GameManager::totalFruit[carrot.idPos], 1);
}

TEST_F(FruitControllerTest, LoadCountsAtOnceProduceOnlyAsPiecesLand) {
    auto& wheat = Place("Crop/wheat", {5, 5});
    wheat.ThuhoachNow(playerTransform());
    w.RunSeconds(0.1);
    EXPECT_EQ(GameManager::totalPointFruit, 10);
    EXPECT_EQ(PiecesInFlight(), 2u);
    // 0.05 s flash, 0.4 s hop, 0.75 s rest, 0.5 s jump into the player.
    w.RunSeconds(0.4);
    for (auto* s : w.engine.FindAll<engine::SpriteRenderer>())
        if (s->sortingLayer == "Foreground") {
            engine::Vec3 p = s->transform().position();
            // 0.5 s after the hit the hop is over and the pieces rest, 0.4 to 1 to either side of
            // the crop, without a parent. From 1.2 s on they belong to the player, so the jump
            // follows a player who walks.
            EXPECT_TRUE(std::abs(p.x - 5) >= 0.39f && std::abs(p.x - 5) <= 1.01f) << p.x;
            EXPECT_TRUE(p.y >= 4.39f && p.y <= 5.41f) << p.y;
            EXPECT_EQ(s->transform().parent(), nullptr);
        }
    w.RunSeconds(0.8);
    for (auto* s : w.engine.FindAll<engine::SpriteRenderer>())
        if (s->sortingLayer == "Foreground") {
            EXPECT_EQ(s->transform().parent(), &playerTransform());
        }
    w.RunSeconds(0.3);  // 1.6 s after the hit
    // The pieces land at 0.05 + 0.4 + 0.75 + 0.5 = 1.7 s, so the count is still 0 at 1.6 s and
    // complete at 1.8 s.
    EXPECT_EQ(GameManager::totalFruit[0], 0);
    w.RunSeconds(0.2);
    EXPECT_EQ(GameManager::totalFruit[0], 2);
    EXPECT_EQ(PiecesInFlight(), 0u);
    EXPECT_EQ(GameManager::totalPointFruit, 10);
}

TEST_F(FruitControllerTest, TreesGiveWoodAndNeverGrowBack) {
    auto& oak = Place("Tree/oak", {5, 5});
    oak.ThuhoachNow(playerTransform());
    w.RunSeconds(2);
    EXPECT_EQ(GameManager::totalWood, 3);
    EXPECT_EQ(GameManager::totalPointFruit, 0);
    EXPECT_EQ(GameManager::totalFruit, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(screen->Count("CheckBoosterDrop"), 0);
    w.RunSeconds(30);
    // Thirty seconds is far beyond the 6 s after which a crop grows back.
    EXPECT_TRUE(oak.isThuHoach);
    EXPECT_FALSE(Touchable(oak));
    EXPECT_FLOAT_EQ(oak.spriteFruit->color.a, 0);
}

TEST_F(FruitControllerTest, ABossDuringTheCooldownKeepsTheRegrownCropUntouchable) {
    auto& wheat = Place("Crop/wheat", {1.0f, 0});
    wheat.ThuhoachNow(playerTransform());
    w.RunSeconds(1);
    Observer::Instance().Notify(TopicName::bossAppear);
    w.RunSeconds(6);
    EXPECT_FALSE(wheat.isThuHoach);
    EXPECT_FLOAT_EQ(wheat.spriteFruit->color.a, 1);
    // Regrowth ended at about 6.55 s, and it must not switch the collider on while the boss is
    // there.
    EXPECT_FALSE(Touchable(wheat));
    // The ring passes over it without a hit.
    w.RunSeconds(3);
    EXPECT_FLOAT_EQ(wheat.crrHp, 3);
    Observer::Instance().Notify(TopicName::onDestroyBoss);
    EXPECT_TRUE(Touchable(wheat));
    w.RunSeconds(1.5);
    EXPECT_LT(wheat.crrHp, 3);
}

TEST_F(FruitControllerTest, AHarvestedTargetStaysUntouchableWhenTheBossDies) {
    auto& wheat = Place("Crop/wheat", {5, 5});
    Observer::Instance().Notify(TopicName::bossAppear);
    wheat.ThuhoachNow(playerTransform());
    w.RunSeconds(0.1);
    Observer::Instance().Notify(TopicName::onDestroyBoss);
    // A target can be touched when it is grown and no boss is present. The boss's end meets one
    // condition; regrowth, done within the next 7 s, meets the other.
    EXPECT_FALSE(Touchable(wheat));
    w.RunSeconds(7);
    EXPECT_TRUE(Touchable(wheat));
}

TEST_F(FruitControllerTest, EveryTargetGoesBackToPlatformOrderSixAfterTheBoss) {
    auto& wheat = Place("Crop/wheat", {5, 5});
    auto& oak = Place("Tree/oak", {8, 5});
    auto& cow = Place<AnimalController>("Animal/cow", {-5, 5});
    std::vector<engine::Drawable*> drawn = {wheat.spriteFruit.Get(), oak.spriteFruit.Get(), cow.skeletonZombie.Get()};
    for (auto* d : drawn) {
        // Values unlike those expected later, to show that the boss's end sets a fixed order and
        // layer and does not bring back what was there before.
        d->sortingOrder = 2;
        d->sortingLayer = "Foreground";
    }
    Observer::Instance().Notify(TopicName::bossAppear);
    EXPECT_FALSE(FruitController::isBossDisappear);
    for (auto* d : drawn) {
        EXPECT_EQ(d->sortingOrder, -6);
        EXPECT_EQ(d->sortingLayer, "Default");
    }
    Observer::Instance().Notify(TopicName::onDestroyBoss);
    EXPECT_TRUE(FruitController::isBossDisappear);
    for (auto* d : drawn) {
        EXPECT_EQ(d->sortingOrder, 6);
        EXPECT_EQ(d->sortingLayer, "Platform");
    }
}

TEST_F(FruitControllerTest, ADestroyedTargetLeavesTheBossTopics) {
    auto& bus = Observer::Instance().dictObserver;
    // Other objects may listen to these topics, so the test compares with the count at the start.
    // One number serves both topics, which relies on their having equally many listeners here.
    size_t before = bus[TopicName::bossAppear].Count();
    auto& wheat = Place("Crop/wheat", {5, 5});
    EXPECT_EQ(bus[TopicName::bossAppear].Count(), before + 1);
    EXPECT_EQ(bus[TopicName::onDestroyBoss].Count(), before + 1);
    w.engine.Destroy(&wheat.gameObject());
    // Destruction has taken effect once a frame has run, and the target's handlers must be gone
    // from both topics by then.
    w.RunFrames(1);
    EXPECT_EQ(bus[TopicName::bossAppear].Count(), before);
    EXPECT_EQ(bus[TopicName::onDestroyBoss].Count(), before);
}
