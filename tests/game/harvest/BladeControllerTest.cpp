/*
 * Runs the ring of blades around a simulated player and checks its shape, its hits on targets in
 * reach, and how a target stronger than the ring strains it. The upgrade levels sit in static
 * GameManager fields, so a test that changes them spawns the player again or calls the matching
 * ring method before it reads the ring. Targets act on the ring when the test world runs a frame.
 * The last test drives the blade's blinking alone, without a player.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "game/harvest/BladeFlickerController.h"
#include "tests/game/player/PlayerFixture.h"

using namespace game;
using player_test::PlayerFixture;
using player_test::Target;

namespace {
class BladeControllerTest : public PlayerFixture {
  protected:
    void SetUp() override {
        GameManager::tutorial = 3;
        Spawn();
    }
    std::vector<engine::GameObject*> Shown() {
        std::vector<engine::GameObject*> out;
        for (auto& b : blades().blade)
            if (b->activeSelf()) out.push_back(b.Get());
        return out;
    }
    bool AnyBladeRed() {
        for (auto* b : Shown())
            if (b->GetComponent<engine::SpriteRenderer>()->color == engine::Color::Red()) return true;
        return false;
    }
    // World angle folded into 0 to 360. std::fmod keeps the sign of its first argument, so 720 is
    // added first: -90 becomes 630 and then 270.
    static float Angle(engine::GameObject* b) { return std::fmod(b->transform().rotation() + 720.0f, 360.0f); }
};
}  // namespace

TEST_F(BladeControllerTest, StartsFromTheLevels) {
    GameManager::levelUpgradeBlade = {1, 2, 3, 4};
    // SetUp has already built a ring from the earlier levels, so a new one is needed to take up
    // these.
    w.engine.DestroyImmediate(root);
    Spawn();
    BladeController& b = blades();
    // Bases plus level steps: 2 + 3 blades, a period of 1.2 - 2 x 0.1 = 1 s, spin 180 + 2 x 20,
    // radius 1.2 + 4 x 0.1. The 5 blades share the period, which leaves 0.2 s between hits, and
    // the scale is the radius less 0.2.
    EXPECT_EQ(b.crrCountBlade, 5);
    EXPECT_FLOAT_EQ(b.crrDuration, 1.0f);
    EXPECT_FLOAT_EQ(b.crrSpeedSpin, 220);
    EXPECT_FLOAT_EQ(b.time, 0.2f);
    EXPECT_FLOAT_EQ(b.radius, 1.6f);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.4f);
    EXPECT_FLOAT_EQ(b.effCircle->localScale().x, 1.4f);
    // 15 x E + S + N + Z, and the default skin's strength bonus of 1.
    EXPECT_EQ(b.strength, 15 + 2 + 3 + 4 + 1);
    EXPECT_EQ(b.blade[0]->GetComponent<engine::SpriteRenderer>()->sprite.image, "art/blades/blade_01.svg");
}

// Levels from a store near the int limit: strength and blade count stop at the limit instead of
// wrapping to a ring with no blades or no strength.
TEST_F(BladeControllerTest, LevelsNearTheIntLimitHoldStrengthAndCountThere) {
    // 15 x 200000000 is 3000000000, already past the int limit of 2147483647, and 2 + INT_MAX
    // blades would pass it too.
    GameManager::levelUpgradeBlade = {200000000, INT_MAX, INT_MAX, 0};
    w.engine.DestroyImmediate(root);
    Spawn();
    BladeController& b = blades();
    EXPECT_EQ(b.strength, INT_MAX);
    EXPECT_EQ(b.crrCountBlade, INT_MAX);
    b.UpgradeNumber();
    EXPECT_EQ(b.strength, INT_MAX);
    EXPECT_EQ(Shown().size(), b.blade.size());
}

TEST_F(BladeControllerTest, BladesStandAtEqualAnglesWhateverTheRingsTurn) {
    w.RunSeconds(0.37);  // the ring has turned meanwhile
    for (int n : {1, 3, 4, 8, 12}) {
        SCOPED_TRACE(n);
        blades().crrCountBlade = n;
        blades().SortBlade();
        auto shown = Shown();
        // The angle step follows the count asked for, not the blades that exist: 12 gives 30
        // degrees, so the eight objects stand at 0 to 210.
        ASSERT_EQ(shown.size(), static_cast<size_t>(std::min(n, 8)));
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i], blades().blade[i].Get());
            // These are world angles: at 180 degrees a second the ring has turned about 67 degrees
            // by now, yet blade 0 must stand at 0.
            EXPECT_NEAR(Angle(shown[i]), 360.0f / n * i, 1e-3);
        }
    }
}

TEST_F(BladeControllerTest, TheRingTurnsClockwiseAndItsBladesWithIt) {
    float before = blades().transform().localRotation();
    float bladeBefore = blades().blade[1]->transform().rotation();
    w.RunSeconds(0.5);
    // 180 degrees a second for half a second, with clockwise as negative.
    EXPECT_NEAR(blades().transform().localRotation() - before, -90, 0.01);
    EXPECT_NEAR(blades().blade[1]->transform().rotation() - bladeBefore, -90, 0.01);
}

TEST_F(BladeControllerTest, HitsEverythingInReachOncePerInterval) {
    int sounds = 0;
    blades().soundTrigger = [&sounds] { ++sounds; };
    auto* a = AddTarget({1.0f, 0}, 1);
    auto* b = AddTarget({0, -1.2f}, 1);
    // At level 0 the radius is 1.2, so this target stays out of reach.
    auto* far = AddTarget({0, 2.0f}, 1);
    // The countdown ran while nothing was in reach: the first frame in reach hits.
    w.RunFrames(1);
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(b->hits, 1);
    EXPECT_EQ(far->hits, 0);
    EXPECT_FALSE(a->lastMaxCap);
    EXPECT_TRUE(blades().effCut->activeSelf());
    // Then every 0.6 s (1.2 s over 2 blades).
    w.RunSeconds(1.2);
    EXPECT_EQ(a->hits, 3);
    // The sound plays once per pass, not per target: three passes over two targets give 3, not 6.
    EXPECT_EQ(sounds, 3);
}

TEST_F(BladeControllerTest, ATargetAsStrongAsTheRingIsCutWithoutStrain) {
    auto* t = AddTarget({1, 0}, blades().strength);
    w.RunSeconds(1);
    // One hit on the first frame and one 0.6 s later. Strain starts above the ring's strength, so
    // an equal demand changes nothing.
    EXPECT_EQ(t->hits, 2);
    EXPECT_FLOAT_EQ(joy().speed, 3);
    EXPECT_FLOAT_EQ(blades().crrSpeedSpin, 180);
    EXPECT_FALSE(AnyBladeRed());
}

TEST_F(BladeControllerTest, OneStrongerStrainsTheRingWithoutSlowingItsSpin) {
    size_t before = Popups();
    auto* t = AddTarget({1, 0}, blades().strength + 1);
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(blades().crrSpeedSpin, 180);
    EXPECT_FLOAT_EQ(blades().crrDuration, 1.2f);
    EXPECT_FLOAT_EQ(joy().speed, 0.5f);
    EXPECT_EQ(Popups(), before + 1);
    // Texts keep rising every 0.5 s and the blades blink.
    bool sawRed = false;
    // Forty frames are about 0.67 s, enough for one more text at 0.5 s and one more hit at 0.6 s.
    // Red is gathered over the frames because a single one may fall in the white part of the
    // blink.
    for (int i = 0; i < 40; ++i) {
        w.RunFrames(1);
        sawRed = sawRed || AnyBladeRed();
    }
    EXPECT_TRUE(sawRed);
    EXPECT_EQ(Popups(), before + 2);
    EXPECT_EQ(t->hits, 2);
    // The strong target leaves: the walk, the spin and the colour come back.
    t->gameObject().SetActive(false);
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(joy().speed, 3);
    EXPECT_FALSE(AnyBladeRed());
    EXPECT_FALSE(blades().IsInvoking("InstaceText"));
    EXPECT_FALSE(blades().effCut->activeSelf());
    // Strained and calmed a second time, the texts stop again.
    t->gameObject().SetActive(true);
    w.RunFrames(2);
    EXPECT_TRUE(blades().IsInvoking("InstaceText"));
    t->gameObject().SetActive(false);
    w.RunFrames(1);
    EXPECT_FALSE(blades().IsInvoking("InstaceText"));
}

TEST_F(BladeControllerTest, MuchStrongerTargetsSlowTheRingByTheGap) {
    struct Case {
        int gap;
        float duration, spin;
    };
    // The spin is 180 divided by the gap: 60, 45 and 20. The period stays at 1.2 s for a gap of 3,
    // is 1 s longer at 4 and 2 s longer at 9. Two blades share it, so a gap of 4 waits 1.1 s
    // between hits.
    for (Case c : {Case{3, 1.2f, 60}, Case{4, 2.2f, 45}, Case{9, 3.2f, 20}}) {
        SCOPED_TRACE(c.gap);
        auto* t = AddTarget({1, 0}, blades().strength + c.gap);
        w.RunFrames(1);
        EXPECT_FLOAT_EQ(blades().crrDuration, c.duration);
        EXPECT_FLOAT_EQ(blades().time, c.duration / 2);
        EXPECT_FLOAT_EQ(blades().crrSpeedSpin, c.spin);
        // The ring needs a frame without this target to calm down, otherwise the next case would
        // start strained.
        w.engine.DestroyImmediate(&t->gameObject());
        w.RunFrames(1);
    }
}

TEST_F(BladeControllerTest, NothingInReachCalmsTheRingEveryFrameAndSkipsTheSkill) {
    joy().ChangeSkin(7);
    // The skill starts fully charged, so a ring that set it off without a target would lose the
    // charge and fail the check after the loop.
    joy().timeSkill = joy().timeMaxSkill;
    for (int i = 0; i < 3; ++i) {
        // Both values are spoiled before each frame to show that calming is repeated, not done
        // once when a target leaves.
        joy().speed = 0.5f;
        blades().crrSpeedSpin = 1;
        w.RunFrames(1);
        EXPECT_FLOAT_EQ(joy().speed, 3);
        EXPECT_FLOAT_EQ(blades().crrSpeedSpin, 180);
    }
    EXPECT_FLOAT_EQ(joy().timeSkill, joy().timeMaxSkill);
    // With a target in reach the ring gives the skill its chance.
    auto* t = AddTarget({1, 0}, 0);
    w.RunFrames(1);
    EXPECT_LT(joy().timeSkill, 0.02f);  // started again, one frame filled
    EXPECT_EQ(t->instant, 1);
}

TEST_F(BladeControllerTest, HiddenBladesNeverHit) {
    blades().HideBlade(false);
    auto* t = AddTarget({1, 0}, 0);
    w.RunSeconds(2);
    EXPECT_EQ(t->hits, 0);
    EXPECT_FALSE(blades().effCut->activeSelf());
    EXPECT_FALSE(blades().allBlade->gameObject().activeSelf());
    // Shown again, the target is hit on the first frame.
    blades().HideBlade(true);
    w.RunFrames(1);
    EXPECT_EQ(t->hits, 1);
}

TEST_F(BladeControllerTest, MaxPowerKeepsItsBladesAndStrengthButNotItsSpinOnceReevaluated) {
    // These levels alone give 2 + 6 = 8 blades and a radius of 1.2 + 0.7 = 1.9. Max power replaces
    // them with the bases plus five steps: 7 blades, radius 1.7, period 0.7 s and spin 280, so a
    // ring upgraded this far shrinks meanwhile.
    GameManager::levelUpgradeBlade = {0, 1, 6, 7};
    blades().SetBlade();
    blades().MaxCapChem();
    EXPECT_EQ(blades().strength, BladeController::kMaxPowerStrength);
    EXPECT_EQ(blades().crrCountBlade, 7);
    EXPECT_EQ(Shown().size(), 7u);
    EXPECT_FLOAT_EQ(blades().radius, 1.7f);
    EXPECT_FLOAT_EQ(blades().crrDuration, 0.7f);
    EXPECT_FLOAT_EQ(blades().crrSpeedSpin, 280);

    auto* t = AddTarget({1.6f, 0}, 5000);
    w.RunFrames(1);
    EXPECT_TRUE(t->lastMaxCap);
    // The first frame with a target works out period and spin again from speed level 1, 1.2 - 0.1
    // and 180 + 20, while blades, radius and strength stay.
    EXPECT_FLOAT_EQ(blades().crrDuration, 1.1f);
    EXPECT_FLOAT_EQ(blades().crrSpeedSpin, 200);
    EXPECT_FLOAT_EQ(blades().time, 1.1f / 7);
    EXPECT_EQ(blades().crrCountBlade, 7);
    EXPECT_FLOAT_EQ(blades().radius, 1.7f);
    EXPECT_EQ(blades().strength, BladeController::kMaxPowerStrength);
    EXPECT_FLOAT_EQ(joy().speed, 3);
}

TEST_F(BladeControllerTest, EndOfMaxPowerRestoresTheStrengthWithUpgradesBoughtMeanwhile) {
    int earned = blades().crrStrength;
    blades().MaxCapChem();
    GameManager::levelUpgradeBlade[1] = 1;
    blades().UpgradeSpdSpin();
    GameManager::levelUpgradeBlade[2] = 1;
    blades().UpgradeNumber();
    GameManager::levelUpgradeBlade[3] = 1;
    blades().UpgradeSize();
    // Each upgrade adds 1 to the max power strength and to the earned one, so none is lost at the
    // end. Blade count and radius take up their levels when max power ends: 2 + 1 and 1.2 + 0.1.
    EXPECT_EQ(blades().strength, BladeController::kMaxPowerStrength + 3);
    EXPECT_EQ(blades().crrCountBlade, 7);
    EXPECT_FLOAT_EQ(blades().radius, 1.7f);
    blades().EndMaxCapChem();
    EXPECT_EQ(blades().strength, earned + 3);
    EXPECT_EQ(blades().crrCountBlade, 3);
    EXPECT_FLOAT_EQ(blades().radius, 1.3f);
    EXPECT_FLOAT_EQ(blades().crrSpeedSpin, 200);
    EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(BladeControllerTest, EvolutionChangesTheSpriteOnlyInMaxPower) {
    blades().MaxCapChem();
    GameManager::levelUpgradeBlade = {3, 0, 0, 0};
    blades().SetEvolve();
    // Seven blades are shown, so slot 7 is hidden; it has to get the new sprite all the same.
    EXPECT_EQ(blades().blade[7]->GetComponent<engine::SpriteRenderer>()->sprite.image, "art/blades/blade_03.svg");
    EXPECT_EQ(blades().crrCountBlade, 7);
    blades().EndMaxCapChem();
    blades().SetEvolve();
    EXPECT_EQ(blades().crrCountBlade, 2);
}

// With an evolution table the levels restart at 0 on a ring built from the evolution's own bases:
// entry k from evolution k + 1 on, the last one for every evolution past the table, evolution 0 from
// the plain fields; max power adds its five blades and levels to the evolution's bases.
TEST_F(BladeControllerTest, EachEvolutionBuildsTheRingOnItsOwnBases) {
    BladeTuning t = player_test::Blades();
    t.bladeObjects = 16;
    // Each entry holds blades, period, period step, radius added to 1.2, and radius step. Levels
    // {1, 2, 3, 4} on the first entry give 6 + 3 blades, 0.6 - 2 x 0.02 = 0.56 s and 1.7 + 4 x
    // 0.05 = 1.9.
    t.evolutions = {{6, 0.6f, 0.02f, 0.5f, 0.05f}, {8, 0.4f, 0.01f, 0.8f, 0.04f}};
    struct Case {
        std::vector<int> levels;
        int count;
        float duration, radius;
    };
    const Case cases[] = {
        {{0, 5, 5, 5}, 7, 1.2f - 0.5f, 1.2f + 0.5f},         {{1, 0, 0, 0}, 6, 0.6f, 1.2f + 0.5f},
        {{1, 2, 3, 4}, 9, 0.6f - 0.04f, 1.2f + 0.5f + 0.2f}, {{2, 0, 1, 0}, 9, 0.4f, 1.2f + 0.8f},
        {{7, 5, 0, 5}, 8, 0.4f - 0.05f, 1.2f + 0.8f + 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.levels));
        GameManager::levelUpgradeBlade = c.levels;
        w.engine.DestroyImmediate(root);
        Spawn(player_test::Tuning(), t);
        BladeController& b = blades();
        EXPECT_EQ(b.crrCountBlade, c.count);
        EXPECT_NEAR(b.crrDuration, c.duration, 1e-5f);
        EXPECT_NEAR(b.time, c.duration / static_cast<float>(c.count), 1e-5f);
        EXPECT_NEAR(b.radius, c.radius, 1e-5f);
        EXPECT_NEAR(b.transform().localScale().x, c.radius - 0.2f, 1e-5f);
    }

    GameManager::levelUpgradeBlade = {1, 0, 0, 0};
    w.engine.DestroyImmediate(root);
    Spawn(player_test::Tuning(), t);
    blades().MaxCapChem();
    // Five steps on the first entry: 6 + 5 blades, 0.6 - 5 x 0.02 s and 1.7 + 5 x 0.05.
    EXPECT_EQ(blades().crrCountBlade, 11);
    EXPECT_NEAR(blades().crrDuration, 0.5f, 1e-5f);
    EXPECT_NEAR(blades().radius, 1.2f + 0.5f + 0.25f, 1e-5f);
    blades().EndMaxCapChem();
    EXPECT_EQ(blades().crrCountBlade, 6);
}

TEST_F(BladeControllerTest, EquippedEffectReplacesTheOldOneAndNoneLeavesIt) {
    engine::Transform& holder = *blades().effCircle.Get();
    EXPECT_EQ(holder.childCount(), 0);
    GameManager::idEffect = 2;
    blades().InstaceEffect();
    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_EQ(holder.GetChild(0)->gameObject().name(), "BladeCircle_2");
    GameManager::idEffect = -1;
    blades().InstaceEffect();
    w.RunFrames(1);
    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_EQ(holder.GetChild(0)->gameObject().name(), "BladeCircle_2");
    GameManager::idEffect = 5;
    blades().InstaceEffect();
    // The count is read after a frame, by which time the replaced effect has left the holder.
    w.RunFrames(1);
    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_EQ(holder.GetChild(0)->gameObject().name(), "BladeCircle_5");
    EXPECT_EQ(holder.GetChild(0)->localScale(), engine::Vec3(1, 1, 1));
}

TEST(BladeFlickerControllerTest, BlinksWhiteAndRedUntilCancelled) {
    testing_world::TestWorld w;
    engine::GameObject* o = w.engine.CreateObject("Blade");
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    auto* flicker = o->AddComponent<BladeFlickerController>();
    flicker->Flicker();
    w.RunSeconds(0.2);
    EXPECT_EQ(sprite->color, engine::Color::White());
    w.RunSeconds(0.1);
    EXPECT_EQ(sprite->color, engine::Color::Red());
    w.RunSeconds(0.15);
    EXPECT_EQ(sprite->color, engine::Color::White());
    w.RunSeconds(0.2);
    flicker->CancelFlicker();
    EXPECT_EQ(sprite->color, engine::Color::White());
    // A repeat left running would turn the blade red again within this second.
    w.RunSeconds(1);
    EXPECT_EQ(sprite->color, engine::Color::White());
    EXPECT_FALSE(flicker->IsInvoking());
    // A second strain blinks again, and a cancel while red stops it as well.
    flicker->Flicker();
    w.RunSeconds(0.3);
    EXPECT_EQ(sprite->color, engine::Color::Red());
    flicker->CancelFlicker();
    EXPECT_EQ(sprite->color, engine::Color::White());
    EXPECT_FALSE(flicker->IsInvoking());
}
