/*
 * Checks the countdowns behind the five boost slots: badge text, duration, effect and end. Boosts
 * are started through UIGameplay, and TimedBoosts then ticks once a second, the first tick falling
 * at the start. The stored time therefore runs one second ahead of the badge, which shows the
 * value from before the tick. The coin boost differs from the others in keeping its state in
 * GameManager, so it passes from one stage's screen to the next but not into a new run of the app.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boost/BoostTemplates.h"
#include "game/core/SaveGameController.h"
#include "game/harvest/BladeController.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/wiring/GameplayContext.h"
#include "tests/game/boost/BoostFixture.h"

using namespace game;
using boost_test::BoostScene;
using boost_test::GM;

namespace {

std::string Shown(TimedBoosts& b, int slot) { return b.textTimeBooster[slot]->text; }
bool BadgeShown(TimedBoosts& b, int slot) { return b.bgBooster[slot]->activeSelf(); }
bool LookShown(TimedBoosts& b, int slot) { return b.effBooster[slot]->activeSelf(); }

// One boost as the shared countdown test sees it: the slot with its badge, the call that starts
// it, and a probe of the state it changes elsewhere in the game.
struct SlotCase {
    int slot;
    std::function<void(UIGameplay&)> start;
    // Whether the boost is doing its work.
    std::function<bool(UIGameplay&)> on;
};

// Slots 0 to 2 are the box boosts, 3 is the coin boost and 4 the borrowed skin. The speed probe
// also compares the actual speed, since the flag alone would not show that the farmer moves
// faster. The skin call takes the skin to wear, then the skin box whose icon the badge shows.
const SlotCase kSlots[] = {
    {0, [](UIGameplay& ui) { ui.PlayerConInfiniteCapacity(); },
     [](UIGameplay&) { return GameplayContext::CurrentPlayer()->isInfinite; }},
    {1, [](UIGameplay& ui) { ui.BladeConMaxCapChem(); }, [](UIGameplay& ui) { return ui.bladeCon->isMaxCap; }},
    {2, [](UIGameplay& ui) { ui.JoytickMaxSpeed(); },
     [](UIGameplay& ui) { return ui.joytickCon->isMaxSpeed && ui.joytickCon->speed == ui.joytickCon->maxSpeed; }},
    {3, [](UIGameplay& ui) { ui.VideoSuccessIncreaseCoin(); }, [](UIGameplay&) { return GM::isIncreaseCoin; }},
    {4, [](UIGameplay& ui) { ui.JoytickChangeSkinFollowID(9, 1); },
     [](UIGameplay& ui) { return ui.joytickCon->isChange && ui.joytickCon->idSkinCurrent == 9; }},
};

}  // namespace

// 3725 s is 62 minutes and 5 seconds; the minutes wrap at 60, giving 02:05, the same text as 125
// s. Fractions are cut, not rounded, so 59.9 reads 00:59, and a time just below zero reads 00:00.
TEST(TimedBoostTime, MinutesAndSecondsWithTheMinutesWrappingAtAnHour) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (Case c : {Case{125, "02:05"}, Case{3600, "00:00"}, Case{3725, "02:05"}, Case{59.9f, "00:59"}, Case{0, "00:00"},
                   Case{-0.5f, "00:00"}})
        EXPECT_EQ(TimedBoosts::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(BoostScene, EachBoostShowsItsBadgeCountsDownOncePerSecondAndEndsOnTime) {
    for (const SlotCase& c : kSlots) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        UIGameplay* ui = Load();
        TimedBoosts& b = Boosts();
        // Short times keep the run brief. Slot 4 takes its duration from the separate field below,
        // so both are set, and before the boost starts, because the duration is read at that
        // moment.
        b.timeUpgradeBooster = {3, 3, 3, 3};
        b.timeMaxDropSkinBooster = 3;
        EXPECT_FALSE(BadgeShown(b, c.slot));
        EXPECT_FALSE(c.on(*ui));
        c.start(*ui);
        EXPECT_TRUE(BadgeShown(b, c.slot));
        EXPECT_TRUE(LookShown(b, c.slot));
        EXPECT_TRUE(c.on(*ui));
        // Collects the badge text whenever it changes, beginning with the one shown at the start.
        // A skipped, repeated or extra second would make the list differ.
        std::vector<std::string> texts{Shown(b, c.slot)};
        double endedAt = -1;
        // Five seconds at 60 frames each, two more than the boost lasts, so a late end is still
        // seen and measured. An end at frame 180 gives 180 / 60 = 3.
        for (int f = 1; f <= 60 * 5; ++f) {
            w.RunFrames(1);
            if (Shown(b, c.slot) != texts.back()) texts.push_back(Shown(b, c.slot));
            if (endedAt < 0 && !BadgeShown(b, c.slot)) endedAt = f / 60.0;
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
        // Three whole seconds give three seconds, ending at the tick that shows 00:00.
        EXPECT_NEAR(endedAt, 3, 0.05);
        EXPECT_FALSE(c.on(*ui));
        EXPECT_FALSE(LookShown(b, c.slot));
        EXPECT_FALSE(b.IsRunning(c.slot));
    }
    // The borrowed skin gives way to the player's own.
    EXPECT_EQ(UIGame::Instance()->joytickCon->idSkinCurrent, GM::idSkin);
}

TEST_F(BoostScene, TakingABoostThatRunsLengthensItWithOneCountdown) {
    Load();
    TimedBoosts& b = Boosts();
    b.timeUpgradeBooster = {30, 30, 30, 30};
    UIGame::Instance()->PlayerConInfiniteCapacity();
    w.RunSeconds(10.5);
    EXPECT_EQ(Shown(b, 0), "00:20");
    float left = b.timeBooster[0];
    // Eleven ticks have passed, one at the start and one after each of ten seconds, so 30 has
    // become 19 while the badge still shows 20.
    EXPECT_EQ(left, 19);
    b.timeUpgradeBooster[0] = 45;
    UIGame::Instance()->PlayerConInfiniteCapacity();
    // The new duration is added to the stored time, not to the one on the badge: 19 + 45 = 64 s,
    // or 01:04.
    EXPECT_EQ(Shown(b, 0), "01:04");
    // A second countdown would take two seconds a second.
    w.RunSeconds(3);
    EXPECT_EQ(Shown(b, 0), "01:01");
    // 64.5 s in total since the extension, just past the 64 s it had left.
    w.RunSeconds(61.5);
    EXPECT_FALSE(BadgeShown(b, 0));
    EXPECT_FALSE(GameplayContext::CurrentPlayer()->isInfinite);

    // An hour reads 00:00 on the badge, and runs all the same.
    b.timeUpgradeBooster[0] = 3600;
    UIGame::Instance()->PlayerConInfiniteCapacity();
    EXPECT_EQ(Shown(b, 0), "00:00");
    // One more tick brings the badge to 3599 s, which reads 59:59. The wrapped 00:00 before it
    // must not be taken for the end of the boost.
    w.RunSeconds(1.5);
    EXPECT_EQ(Shown(b, 0), "59:59");
    EXPECT_TRUE(BadgeShown(b, 0));
    EXPECT_TRUE(GameplayContext::CurrentPlayer()->isInfinite);
}

TEST_F(BoostScene, TheWornSkinsBoostBonusLengthensTheBoxBoostsOnly) {
    Load();
    TimedBoosts& b = Boosts();
    b.timeUpgradeBooster = {10, 10, 10, 10};
    b.timeMaxDropSkinBooster = 10;
    // The last entry adds its seconds to a box boost: 10 + 5 = 15 for slots 0 to 2. The coin and
    // skin boosts stay at 10.
    GM::increaseSkin = {0, 0, 0, 5};
    UIGameplay* ui = UIGame::Instance();
    ui->PlayerConInfiniteCapacity();
    ui->BladeConMaxCapChem();
    ui->JoytickMaxSpeed();
    ui->VideoSuccessIncreaseCoin();
    EXPECT_EQ(Shown(b, 0), "00:15");
    EXPECT_EQ(Shown(b, 1), "00:15");
    EXPECT_EQ(Shown(b, 2), "00:15");
    EXPECT_EQ(Shown(b, 3), "00:10");
    ui->JoytickChangeSkinFollowID(7, 0);
    EXPECT_EQ(Shown(b, 4), "00:10");
    EXPECT_EQ(b.imgSkin->sprite, BoostTemplates::SkinIcon(0));
    // Badges stack in the order they are shown, with no gap for one that has ended.
    w.RunSeconds(10.5);
    // At 10.5 s the coin boost is over, while the box boosts run on to 15 s and keep their places.
    EXPECT_FALSE(BadgeShown(b, 3));
    EXPECT_EQ(b.bgBooster[0]->GetComponent<engine::RectTransform>()->anchoredPosition.y, b.badgePlaces[0].y);
    EXPECT_EQ(b.bgBooster[2]->GetComponent<engine::RectTransform>()->anchoredPosition.y, b.badgePlaces[2].y);
}

TEST_F(BoostScene, TheCoinBoostVideoPaysOutAndTheBoostCarriesOverToTheNextStage) {
    GM::key_stage = 1;
    UIGameplay* ui = Load();
    // Copied as a number because the TimedBoosts it comes from belongs to this screen, which the
    // second Load replaces. Reading it from the tuning keeps the test independent of the shipped
    // duration.
    float d = Boosts().timeUpgradeBooster[3];
    EXPECT_FALSE(GM::isIncreaseCoin);
    ads->SetReady(engine::AdFormat::Rewarded, true);
    ui->OnclickShowAdsIncreaseCoin();
    ASSERT_EQ(ads->CountCalls("ShowRewarded"), 1);
    EXPECT_EQ(boost_test::LastShown(*ads), "R_Booster_Coin");
    EXPECT_TRUE(GM::isIncreaseCoin);
    // The first tick has already taken a second. Five more follow in the next 5.5 s, which leaves
    // d - 6.
    EXPECT_FLOAT_EQ(GM::timeBonusCoin, d - 1);
    w.RunSeconds(5.5);
    EXPECT_FLOAT_EQ(GM::timeBonusCoin, d - 6);

    // The next stage's screen: the boost goes on from where it was.
    GM::stage = 1;
    ui = Load();
    EXPECT_TRUE(GM::isIncreaseCoin);
    TimedBoosts& next = Boosts();
    EXPECT_TRUE(BadgeShown(next, 3));
    // The new screen starts its badge from the stored time, so it shows d - 6, one second less
    // than the old badge did last.
    EXPECT_EQ(Shown(next, 3), TimedBoosts::TimeText(d - 6));
    EXPECT_TRUE(next.IsRunning(3));
    // The other boosts end with their screen.
    EXPECT_FALSE(BadgeShown(next, 0));
}

TEST_F(BoostScene, TheCoinBoostDoesNotOutliveTheApp) {
    auto* saver = w.engine.CreateObject("Save")->AddComponent<SaveGameController>();
    // Without this, loading the gameplay scene would destroy the saver along with the previous
    // scene's objects.
    w.engine.KeepAcrossLoads(&saver->gameObject());
    Load();
    UIGame::Instance()->VideoSuccessIncreaseCoin();
    ASSERT_TRUE(GM::isIncreaseCoin);
    // A mark to recognise the save by. If it did not come back, the missing coin boost would prove
    // nothing, as the save might simply not have loaded.
    GM::totalGem = 42;
    ASSERT_TRUE(SaveGameController::SaveGame());

    // The next run: the state a new process starts from, the save loaded from the store, its screen
    // up. The save comes back, the coin boost does not.
    w.engine.DestroyImmediate(&saver->gameObject());
    // Clears the state held in memory, so whatever the next screen shows must come from the store.
    GM::ResetToDefaults();
    w.engine.CreateObject("Save")->AddComponent<SaveGameController>();
    Load();
    // Gives a boost that was wrongly restored time to start its countdown and show its badge.
    w.RunSeconds(1);
    EXPECT_EQ(GM::totalGem, 42);
    EXPECT_FALSE(GM::isIncreaseCoin);
    EXPECT_FALSE(Boosts().IsRunning(3));
    EXPECT_FALSE(BadgeShown(Boosts(), 3));
}
