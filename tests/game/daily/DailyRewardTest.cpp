/*
 * Checks the daily reward from the calendar through to the save. An app start on a new day turns
 * one 0 in GameManager's bonusDailyRewards into 1, the panel draws its boxes from that list, and
 * collecting a lit box pays its gift and sets its entry to 2. One fixture makes app starts on
 * chosen dates, one opens the panel alone, and one loads the gameplay scene to see when the panel
 * appears and what a save holds. GameManager's values are static, so starting values are set
 * before the panel or scene that reads them is made.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <utility>

#include "engine/io/SystemClock.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/TuningRegistry.h"
#include "game/daily/DailyReward.h"
#include "game/daily/DailyTuning.h"
#include "game/shop/SystemShop.h"
#include "game/ui/LoadingFirst.h"
#include "game/ui/UIGameplay.h"
#include "tests/game/shop/PanelFixture.h"
#include "tests/support/DataErrorOf.h"
#include "tests/support/TempDir.h"

using namespace game;
using GM = GameManager;
using testing_world::Press;
using testing_world::Shown;

namespace {
class Daily : public testing_world::PanelFixture {
  protected:
    DailyReward* OpenDaily() { return Open<DailyReward>(DailyReward::kPath); }
    // 0 locked, 1 lit, 2 ticked; -1 a box drawn in none of those ways.
    static int Drawn(DailyReward& d, int i) {
        // The three signals must agree. A locked box stays interactable, and only a ticked one has
        // its button off, so a box that is lit but disabled gives -1 instead of passing for state
        // 1.
        bool lit = Shown(d.light[i]), ticked = Shown(d.Ticked[i]), enabled = d.boxBonus[i]->interactable();
        if (!lit && !ticked && enabled) return 0;
        if (lit && !ticked && enabled) return 1;
        if (!lit && ticked && !enabled) return 2;
        return -1;
    }
};

class DailyScene : public testing_world::GameplaySceneFixture {
  protected:
    DailyReward* Panel() { return w.engine.FindFirst<DailyReward>(); }
};

// App starts on the desktop's clock, each a run of its own over one store: the clock's wall time is
// what the system says at that start.
class DailyCalendar : public ::testing::Test {
  protected:
    // Day numbers depend on the local time zone. Fixing it to UTC keeps the expected saveDay
    // values the same on each machine, and tzset makes the C library take up the changed variable.
    DailyCalendar() {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // Turns a civil date and hour into Unix milliseconds, so hour 9 adds 9 * 3600 = 32400 seconds
    // to the day's midnight. The lambda copies ms because the clock goes on calling it after this
    // method has returned.
    void StartOn(int year, int month, int day, int hour = 9) {
        std::int64_t ms = (engine::LocalDateTime::DaysFromCivil(year, month, day) * 86400 + hour * 3600) * 1000;
        // Each start builds a new clock over the same w.store, so what one clock remembered is
        // there for the next. That is how a date set back can be noticed.
        clock = std::make_shared<engine::SystemClock>(
            w.store.get(), engine::SystemClock::Sources{[ms] { return ms; }, [] { return std::int64_t{0}; }});
        // The clock has to be in place before LoadingFirst runs, as that component does the
        // start's day check in the frame below.
        w.engine.SetService<engine::Clock>(clock);
        w.engine.CreateObject("Start")->AddComponent<LoadingFirst>();
        w.RunFrames(1);
    }
    testing_world::TestWorld w;
    std::shared_ptr<engine::SystemClock> clock;
};
}  // namespace

TEST_F(DailyCalendar, EachNewDayUnlocksOneBoxAndATurnedBackClockNone) {
    struct Step {
        int month, day, hour;
        std::vector<int> boxes;
        int saveDay;
    };
    // saveDay is the day of the year: 1 March 2026 is 31 + 28 + 1 = 60, and 9 March is 68. The
    // rows build on each other, since neither the store nor GameManager is reset between them, so
    // their order matters.
    const Step steps[] = {
        {3, 1, 9, {1, 0, 0, 0, 0, 0, 0}, 60},   // first start
        {3, 1, 22, {1, 0, 0, 0, 0, 0, 0}, 60},  // same day
        {3, 2, 7, {1, 1, 0, 0, 0, 0, 0}, 61},   // next day
        {3, 9, 7, {1, 1, 1, 0, 0, 0, 0}, 68},   // a week later: one box, not seven
        {3, 4, 7, {1, 1, 1, 0, 0, 0, 0}, 68},   // clock set back five days: the clock holds
        {3, 9, 23, {1, 1, 1, 0, 0, 0, 0}, 68},  // and set right the same day
        {3, 10, 7, {1, 1, 1, 1, 0, 0, 0}, 69},  // the next real day counts again
    };
    for (const Step& s : steps) {
        StartOn(2026, s.month, s.day, s.hour);
        EXPECT_EQ(GM::bonusDailyRewards, s.boxes) << s.month << "/" << s.day << " " << s.hour << "h";
        EXPECT_EQ(GM::saveDay, s.saveDay) << s.month << "/" << s.day;
    }
}

TEST_F(Daily, BoxesShowTheirStateAndTheirDay) {
    GM::bonusDailyRewards = {2, 1, 0, 1, 0, 0, 0};
    DailyReward* d = OpenDaily();
    ASSERT_NE(d, nullptr);
    std::vector<int> drawn;
    // Drawn uses the same codes as the stored list, so the seven results can be compared with
    // bonusDailyRewards directly.
    for (int i = 0; i < 7; ++i) drawn.push_back(Drawn(*d, i));
    EXPECT_EQ(drawn, GM::bonusDailyRewards);
    EXPECT_EQ(d->textDay[0]->text, "Day 1");
    EXPECT_EQ(d->textDay[6]->text, "Day 7");

    // The open panel follows a change of language, with the number where each language puts it.
    for (auto [language, seventh] : {std::pair{"Thai", "วันที่ 7"}, std::pair{"Chinese", "第7天"},
                                     std::pair{"Korean", "7일차"}, std::pair{"English", "Day 7"}}) {
        texts->SetLanguage(language);
        // The labels are read after one frame, which gives the open panel its chance to follow the
        // new language.
        w.RunFrames(1);
        EXPECT_EQ(d->textDay[6]->text, seventh) << language;
    }
}

TEST_F(Daily, UnlockedBoxesAreCollectedInAnyOrderOnce) {
    GM::bonusDailyRewards = {1, 1, 1, 0, 0, 0, 0};
    DailyReward* d = OpenDaily();
    ASSERT_TRUE(Press(*d, "Box2"));
    EXPECT_EQ(GM::levelSkin[8], 1);
    EXPECT_EQ(GM::idSkin, 0);  // owned, not worn
    ASSERT_TRUE(Press(*d, "Box0"));
    EXPECT_EQ(GM::totalGem, 5);
    ASSERT_TRUE(Press(*d, "Box1"));
    EXPECT_EQ(GM::totalCoin, 5000);
    EXPECT_EQ(GM::bonusDailyRewards, (std::vector<int>{2, 2, 2, 0, 0, 0, 0}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Drawn(*d, i), 2) << i;

    // A collected box cannot be pressed, and asking for it anyway gives nothing; a locked one
    // gives nothing either.
    EXPECT_FALSE(Press(*d, "Box0"));
    d->OnclickCollect(0);
    // A locked box keeps its button live, so the press lands and idCollect becomes 3. The
    // unchanged totals and the entry still at 0 show that nothing was paid.
    ASSERT_TRUE(Press(*d, "Box3"));
    EXPECT_EQ(d->idCollect, 3);
    EXPECT_EQ(GM::totalGem, 5);
    EXPECT_EQ(GM::totalCoin, 5000);
    EXPECT_EQ(GM::bonusDailyRewards[3], 0);
}

TEST_F(Daily, TheSeventhBoxOwnsTheWizardAndPays25Gems) {
    GM::bonusDailyRewards = {2, 2, 2, 2, 2, 2, 1};
    // Starting from 3 gems shows that the gift is added to the total: 3 + 25 = 28.
    GM::totalGem = 3;
    DailyReward* d = OpenDaily();
    ASSERT_TRUE(Press(*d, "Box6"));
    EXPECT_EQ(GM::levelSkin[9], 1);
    EXPECT_EQ(GM::totalGem, 28);
    EXPECT_EQ(GM::idSkin, 0);
    // A gift skin already levelled up keeps its level.
    GM::levelSkin[9] = 4;
    // Grant takes the gift itself and no box, so the same gift can be given again although box 6
    // is already collected.
    DailyReward::Grant(d->tuning.gifts[6]);
    EXPECT_EQ(GM::levelSkin[9], 4);

    ASSERT_TRUE(Press(*d, "Close"));
    w.RunFrames(1);
    EXPECT_EQ(w.engine.FindFirst<DailyReward>(), nullptr);
}

TEST(DailyTuningTest, ShippedGiftsAndBadGiftsNameTheField) {
    DailyTuning t = Tuning<DailyTuning>();
    EXPECT_EQ(t.gifts[2].skin, 8);
    EXPECT_EQ(t.gifts[6].skin, 9);
    EXPECT_EQ(t.gifts[6].gems, 25);

    engine::test::TempDir dir;
    struct Case {
        const char* json;
        const char* field;
    };
    // The four files have too few gifts, an empty gift, a skin number that is refused and a
    // misspelt key. Each error must name both the file and the place, as "gifts[1]" does for the
    // second entry.
    for (Case c :
         {Case{R"({"gifts": [{"gems": 5}]})", "gifts"},
          Case{R"({"gifts": [{"gems": 5}, {}, {"gems": 1}, {"gems": 1}, {"gems": 1}, {"gems": 1}, {"gems": 1}]})",
               "gifts[1]"},
          Case{R"({"gifts": [{"skin": 15}, {"gems": 1}, {"gems": 1}, {"gems": 1}, {"gems": 1}, {"gems": 1},
                                      {"gems": 1}]})",
               "gifts[0].skin"},
          Case{R"({"gifts": [{"gem": 5}, {"gems": 1}, {"gems": 1}, {"gems": 1}, {"gems": 1}, {"gems": 1},
                                      {"gems": 1}]})",
               "gem"}}) {
        dir.Write("daily.json", c.json);
        std::string e = testing_world::DataErrorOf([&] { DailyTuning::LoadFrom(dir.Path()); });
        EXPECT_NE(e.find("daily.json"), std::string::npos) << e;
        EXPECT_NE(e.find(c.field), std::string::npos) << e;
    }
}

TEST_F(DailyScene, OpensByItselfOncePerRunAfterTheFirstStageWhenABoxIsReady) {
    struct Case {
        int keyStage;
        std::vector<int> boxes;
        bool opens;
    };
    // The three rows are no stage finished, no box ready, and both conditions met. The row that
    // opens the panel comes last because the checks after the loop use the state it leaves behind.
    for (const Case& c : {Case{0, {1, 0, 0, 0, 0, 0, 0}, false}, Case{1, {2, 0, 0, 0, 0, 0, 0}, false},
                          Case{1, {2, 1, 0, 0, 0, 0, 0}, true}}) {
        GM::key_stage = c.keyStage;
        GM::bonusDailyRewards = c.boxes;
        // Setting the count back to 0 makes each row a new run. Without it, a panel opened earlier
        // would keep later rows from opening theirs.
        GM::countDailyReward = 0;
        Load();
        EXPECT_EQ(Panel() != nullptr, c.opens) << c.keyStage;
    }
    EXPECT_EQ(GM::countDailyReward, 1);
    // The next stage in the same run: not again, though the box is still there.
    Load();
    EXPECT_EQ(Panel(), nullptr);
    // The screen's button still opens it.
    UIGame::Instance()->OnclickDailyReward();
    w.RunFrames(1);
    ASSERT_NE(Panel(), nullptr);
    // Box 1 is still lit from the last row, since opening the panel does not collect anything.
    EXPECT_TRUE(Shown(Panel()->light[1]));
}

TEST_F(DailyScene, TheShopsButtonOpensItWithNothingLitAndClosesTheShop) {
    GM::key_stage = 3;
    // With no box at 1 the panel does not open by itself on load, so the one found later must come
    // from the shop's button.
    GM::bonusDailyRewards = {2, 0, 0, 0, 0, 0, 0};
    UIGameplay* ui = Load();
    ui->ShowUIShop();
    w.RunSeconds(0.6);
    SystemShop* shop = w.engine.FindFirst<SystemShop>();
    ASSERT_NE(shop, nullptr);
    // Skin 8 is the one the third daily gift holds, so it is picked before the shop's daily reward
    // button is pressed.
    ASSERT_TRUE(Press(*shop, "Skin8"));
    ASSERT_TRUE(Press(*shop, "DailyReward"));
    w.RunSeconds(0.5);
    EXPECT_EQ(w.engine.FindFirst<SystemShop>(), nullptr);
    DailyReward* d = Panel();
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(Shown(d->light[i])) << i;
    EXPECT_TRUE(Shown(d->Ticked[0]));
}

TEST_F(DailyScene, ACollectedGiftIsInTheNextSave) {
    GM::key_stage = 1;
    GM::bonusDailyRewards = {2, 2, 1, 1, 0, 0, 0};
    Load();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Press(*Panel(), "Box2"));
    ASSERT_TRUE(Press(*Panel(), "Box3"));
    // Both gifts are collected before the save, so the values checked below must have gone through
    // the store and back.
    SaveAndReload();
    EXPECT_EQ(GM::bonusDailyRewards, (std::vector<int>{2, 2, 2, 2, 0, 0, 0}));
    EXPECT_EQ(GM::levelSkin[8], 1);
    EXPECT_EQ(GM::totalGem, 10);
}
