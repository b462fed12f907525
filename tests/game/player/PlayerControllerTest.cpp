/*
 * Runs the player controller in a small test world and checks what the player sees of it. The
 * storage tests raise the carried points, ask for the full check, then read the bar, the blades
 * and the rising texts. The contact tests put tagged areas beside the player, steer with the
 * joystick and count the screens and ads checks that follow. Progress lives in GameManager's
 * static fields, so a test sets those before the spawn, harvest or walk that reads them.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/i18n/LocalizedText.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/core/DataGame.h"
#include "game/factory/SystemFactory.h"
#include "game/player/ArrowDirection.h"
#include "game/player/TutorialStep.h"
#include "game/shop/SystemShop.h"
#include "game/ui/ImageFlicker.h"
#include "game/upgrade/SystemUpgrade.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/GameScenes.h"

using namespace game;
using player_test::PlayerFixture;

namespace {
class PlayerControllerTest : public PlayerFixture {
  protected:
    // A harvest as the targets do it: points at once, then the full check.
    void Harvest(int points) {
        // SetSlideBar takes no amount, so the total must be raised before the call.
        GameManager::totalPointFruit += points;
        player().SetSlideBar();
    }
    std::string BarText() { return player().textKho->text; }
    float BarFill() { return player().imgKho->fillAmount; }
    // Both must agree: despite its name, isHide is true while the blades are out.
    bool BladesOut() { return blades().isHide && blades().allBlade->gameObject().activeSelf(); }
};

}  // namespace

TEST_F(PlayerControllerTest, StartsWithTheCapacityOfItsLevelsAndNotFull) {
    // Set before Spawn, as the capacity is checked straight after it with no upgrade call in
    // between. Level 2 gives 140 where the starting level gives 100.
    GameManager::levelUpgradeCapacity[1] = 2;
    Spawn();
    EXPECT_FLOAT_EQ(player().maxPointFruit, 140);
    EXPECT_FALSE(player().isFull);
    EXPECT_EQ(BarText(), "0 / 140");
    EXPECT_TRUE(BladesOut());
}

TEST_F(PlayerControllerTest, ACapacityLevelNearTheIntLimitHoldsTheCapacityThere) {
    GameManager::levelUpgradeCapacity[1] = INT_MAX;
    Spawn();
    // As a float INT_MAX rounds to 2147483648. A capacity that wrapped to a negative number would
    // also make the empty storage count as full.
    EXPECT_FLOAT_EQ(player().maxPointFruit, static_cast<float>(INT_MAX));
    EXPECT_FALSE(player().isFull);
}

TEST_F(PlayerControllerTest, AHarvestPastTheCapacityFillsTheStorage) {
    Spawn();
    Harvest(99);
    EXPECT_FALSE(player().isFull);
    EXPECT_EQ(BarText(), "99 / 100");
    EXPECT_FLOAT_EQ(BarFill(), 0.99f);
    size_t before = Popups();
    // 99 + 3 passes the limit: the points are kept and shown as 102, while the bar's fill stops at
    // 1.
    Harvest(3);
    EXPECT_TRUE(player().isFull);
    EXPECT_EQ(BarText(), "102 / 100");
    EXPECT_FLOAT_EQ(BarFill(), 1);
    EXPECT_FALSE(BladesOut());
    EXPECT_FALSE(blades().effCircle->gameObject().activeSelf());
    EXPECT_TRUE(player().imgFlickerFull->IsInvoking("ColorZero"));
    // The full text rises once, on the change only.
    EXPECT_EQ(Popups(), before + 1);
    Harvest(5);
    EXPECT_EQ(Popups(), before + 1);
    // The blades come out for a panel and go away again while full.
    player().ShowBlade();
    EXPECT_TRUE(BladesOut());
    player().CheckBlade();
    EXPECT_FALSE(BladesOut());
}

TEST_F(PlayerControllerTest, CapacityWrittenInItsShortestForm) {
    EXPECT_EQ(PlayerController::StorageText(102, 100), "102 / 100");
    EXPECT_EQ(PlayerController::StorageText(7, 112.5f), "7 / 112.5");
    // A general six-digit format would print this one as 1e+06.
    EXPECT_EQ(PlayerController::StorageText(0, 1000000), "0 / 1000000");
    EXPECT_EQ(PlayerController::StorageText(3, 0.25f), "3 / 0.25");
}

TEST_F(PlayerControllerTest, InfiniteCapacityNeverFillsAndEndsFull) {
    Spawn();
    // Exactly 100 of 100 already counts as full.
    Harvest(100);
    ASSERT_TRUE(player().isFull);
    player().InfiniteCapacity();
    EXPECT_FALSE(player().isFull);
    EXPECT_TRUE(BladesOut());
    EXPECT_FALSE(player().imgFlickerFull->IsInvoking());
    EXPECT_FLOAT_EQ(player().imgKho->color.a, 0);
    EXPECT_FALSE(player().textKho->gameObject().activeSelf());
    EXPECT_TRUE(player().effInfinityCapacity->activeSelf());
    // Points still add up while the capacity is infinite: 100 + 150 gives the 250 shown once it
    // ends.
    Harvest(150);
    EXPECT_FALSE(player().isFull);

    // Counted afresh, since the first filling has already raised its text; the end of the boost is
    // a new change to full and raises one more.
    size_t before = Popups();
    player().Endcapacity();
    EXPECT_TRUE(player().isFull);
    EXPECT_EQ(BarText(), "250 / 100");
    EXPECT_EQ(player().imgKho->color, engine::Color::White());
    EXPECT_TRUE(player().textKho->gameObject().activeSelf());
    EXPECT_FALSE(player().effInfinityCapacity->activeSelf());
    EXPECT_FALSE(BladesOut());
    EXPECT_EQ(Popups(), before + 1);
}

TEST_F(PlayerControllerTest, RisingTextsFollowThePlayerAtUnitScale) {
    Spawn();
    Harvest(100);
    auto texts = w.engine.FindAll<MotionGame>();
    ASSERT_EQ(texts.size(), 1u);
    engine::Transform& t = texts[0]->transform();
    EXPECT_EQ(t.parent(), player().posText.Get());
    EXPECT_EQ(t.localScale(), engine::Vec3(1, 1, 1));
    EXPECT_LE(std::abs(t.localPosition().x), 0.4f);
    // It rises and goes.
    w.RunSeconds(1.1);
    EXPECT_TRUE(w.engine.FindAll<MotionGame>().empty());
}

class PlayerContactTest : public PlayerControllerTest {
  protected:
    void SetUp() override { Spawn(); }
    // The player stays where a walk ends, so the next one starts there and the durations in a test
    // build on each other.
    void Walk(engine::Vec2 dir, double seconds) {
        joy().OnMoveJoy(dir);
        w.RunSeconds(seconds);
        joy().OnStopPlayer();
    }
};

TEST_F(PlayerContactTest, AnAreaActsOnceForEachVisitThoughBothCirclesTouchIt) {
    Area("Upgrade", {3, 0});
    Walk({1, 0}, 1.0);  // the reach touches first, the body follows inside
    EXPECT_EQ(screen->Opens(SystemUpgrade::kPath), 1);
    // Walking out opens nothing; it only makes the next entry a new visit.
    Walk({-1, 0}, 1.5);
    EXPECT_EQ(screen->Opens(SystemUpgrade::kPath), 1);
    Walk({1, 0}, 1.5);
    EXPECT_EQ(screen->Opens(SystemUpgrade::kPath), 2);
}

TEST_F(PlayerContactTest, LockedFeaturesShowTheirLevelInsteadOfThePanel) {
    testing_world::UseEnglish(w.engine, {{"Upgrade/Unlock_Feature", "Unlocks at stage {0}"}});
    // With the stage key at 2, the factory (3) is still locked and the shop (1) is open.
    DataGame::_levelUnlockFactory = 3;
    DataGame::_levelUnlockShop = 1;
    GameManager::key_stage = 2;
    Area("Factory", {3, 0});
    Area("Shop", {-3, 0});
    size_t before = Popups();
    Walk({1, 0}, 1.0);
    EXPECT_EQ(screen->Opens(SystemFactory::kPath), 0);
    ASSERT_EQ(Popups(), before + 1);
    // Stage index 3 is the one the board calls "Stage 4".
    EXPECT_EQ(w.engine.FindAll<MotionGame>().back()->text->text, "Unlocks at stage 4");
    // The first second undoes the walk to the factory, the second one reaches the shop on the
    // other side.
    Walk({-1, 0}, 2.0);
    EXPECT_EQ(screen->Opens(SystemShop::kPath), 1);
}

TEST_F(PlayerContactTest, FarmersNotHiredOpenTheirHiringPanels) {
    GameManager::tutorial = TutorialStep::kDone;
    auto* seller = Area("ShopFarmer", {3, 0});
    Area("QuestFarmer", {-3, 0});
    Walk({1, 0}, 1.0);
    EXPECT_EQ(player().col.Get(), seller);
    Walk({-1, 0}, 2.0);
    // 0 is the selling farmer's panel and 1 the quest farmer's, in the order visited.
    EXPECT_EQ(HiringPanels(), (std::vector<int>{0, 1}));
    EXPECT_EQ(screen->Count("CheckShowAdsFull"), 2);
}

TEST_F(PlayerContactTest, SellAreaIgnoresAReturnWithinTwoAndAHalfSeconds) {
    GameManager::tutorial = 2;
    // Something must be carried, as the sale step moves on only with a sale.
    GameManager::totalFruit = {3, 0, 0};
    player().arrowDirection->gameObject().SetActive(true);
    Area("Sell", {2, 0});
    Walk({1, 0}, 0.5);
    EXPECT_EQ(screen->Count("CheckShowAdsFull"), 1);
    EXPECT_EQ(GameManager::tutorial, 3);
    EXPECT_FALSE(player().arrowDirection->gameObject().activeSelf());
    Walk({-1, 0}, 0.6);
    // Back at most 1.7 s after the test began, so still inside the guard.
    Walk({1, 0}, 0.6);
    EXPECT_EQ(screen->Count("CheckShowAdsFull"), 1);
    Walk({-1, 0}, 0.6);
    w.RunSeconds(1);
    // Starts 3.3 s in, at least 2.8 s after the first touch. It comes only about 2.2 s after the
    // ignored one, so an ignored touch must not restart the guard.
    Walk({1, 0}, 0.6);
    EXPECT_EQ(screen->Count("CheckShowAdsFull"), 2);
}

TEST_F(PlayerContactTest, QuestBoardMovesTheTutorialOnEvenWithEmptyStorage) {
    GameManager::tutorial = 1;
    Area("Quest", {2, 0});
    Walk({1, 0}, 0.5);
    EXPECT_EQ(GameManager::tutorial, 2);
    // Nothing to sell: the arrow sends the player back to the field first.
    EXPECT_TRUE(player().arrowDirection->gameObject().activeSelf());
    // The place is checked as well as the visibility, because the same arrow also points to other
    // places, such as the exit.
    EXPECT_EQ(player().arrowDirection->place, TutorialStep::kArrowField);
}

// The exit still closed says what it waits for.
TEST_F(PlayerContactTest, TheClosedExitSaysTheQuestsComeFirst) {
    Area("CompleteQuestMap", {2, 0});
    size_t before = Popups();
    Walk({1, 0}, 0.5);
    ASSERT_EQ(Popups(), before + 1);
    auto* term = w.engine.FindAll<MotionGame>().back()->gameObject().GetComponentInChildren<engine::LocalizedText>();
    ASSERT_NE(term, nullptr);
    // Compares the term, not the displayed words, so the check holds in whatever language is
    // loaded.
    EXPECT_EQ(term->term, "Popup/Finish_Quests");
    EXPECT_TRUE(screen->opened.empty());
}

TEST_F(PlayerContactTest, UnknownTagsDoNothing) {
    Area("Untagged", {2, 0});
    Area("Player", {-2, 0});
    Walk({1, 0}, 0.5);
    Walk({-1, 0}, 1.0);
    // Counts can't be negative, so a sum of zero means that each of them is zero.
    EXPECT_EQ(screen->Opens(SystemUpgrade::kPath) + screen->Opens(SystemFactory::kPath) +
                  screen->Opens(SystemShop::kPath) + screen->Count("CheckShowAdsFull"),
              0);
    EXPECT_TRUE(screen->opened.empty());
}
