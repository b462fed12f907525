#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/ScriptedAdvertService.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boost/BoosterOffer.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/core/GameManager.h"
#include "game/core/SaveGameController.h"
#include "game/delivery/SystemDelivery.h"
#include "game/economy/HandOverLedger.h"
#include "game/economy/PetController.h"
#include "game/offers/SystemWatchGem.h"
#include "game/offers/SystemWatchReward.h"
#include "game/player/CameraFollow.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/services/AdsVideoController.h"
#include "game/templates/GameplayTemplate.h"
#include "game/tools/Bot.h"
#include "game/ui/FinishAnim.h"
#include "game/ui/TriggerUI.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace game;
using GM = GameManager;

namespace {
class GameplayScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ads = testing_world::PrepareGameplayScreen(w);
        texts = w.engine.GetService<engine::Localization>();
    }
    // The tables are static, so they would outlast this test's world.
    void TearDown() override { DataGame::ClearTables(); }

    // Runs one frame after the load so that the new screen has started before anything reads it.
    // The pointer belongs to that load: after another one, use the newly returned screen.
    UIGameplay* Load() {
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(1);
        return UIGame::Instance();
    }

    testing_world::TestWorld w;
    engine::Localization* texts = nullptr;
    std::shared_ptr<engine::ScriptedAdvertService> ads;
};

// The object must have a RectTransform; the result is used without a null check.
engine::Rect CanvasRectOf(const engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->CanvasRect(); }
engine::Rect CanvasRectOf(const engine::Component& c) { return CanvasRectOf(c.gameObject()); }
// The pill a counter's text sits in.
const engine::GameObject& PillOf(const engine::Text& t) { return t.transform().parent()->gameObject(); }
// Rectangles that only touch count as apart: x ranges 0..10 and 10..20 give true.
bool Apart(engine::Rect a, engine::Rect b) {
    return a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
}
}  // namespace

TEST_F(GameplayScreen, CountersShowTheStateAndTheWoodCounterComesAtStageThree) {
    GM::stage = 2;
    UIGameplay* ui = Load();
    ASSERT_NE(ui, nullptr);
    GM::totalCoin = 1234;
    GM::totalGem = 56;
    GM::totalFruit = {3, 0, 7};
    w.RunFrames(1);
    EXPECT_EQ(ui->textCoin->text, "1234");
    EXPECT_EQ(ui->textGem->text, "56");
    EXPECT_EQ(ui->textNumberNhiemVu[2]->text, "7");
    EXPECT_FALSE(ui->bgWood->activeSelf());
    EXPECT_EQ(GM::key_playStage[2], 1);

    // The wood counter is decided for each load, so the stage changes first and the screen is
    // fetched anew.
    GM::stage = 3;
    ui = Load();
    EXPECT_TRUE(ui->bgWood->activeSelf());
    // Past the designed stages the table grows, so every stage is still reported once.
    GM::stage = 75;
    Load();
    // Index 75 needs 76 entries.
    EXPECT_EQ(GM::key_playStage.size(), 76u);
    EXPECT_EQ(GM::key_playStage[75], 1);
}

// A stage is reported the first time its map loads in a save: not when it loads again, nor in the
// next run, which knows it from the store.
TEST_F(GameplayScreen, EachStageIsReportedOnceForTheSaveNotOncePerLoad) {
    auto analytics = std::make_shared<engine::ScriptedAnalytics>();
    w.engine.SetService<engine::AnalyticsService>(analytics);
    GM::isAvailableAnalytics = true;
    auto* saver = w.engine.CreateObject("Save")->AddComponent<SaveGameController>();
    w.engine.KeepAcrossLoads(&saver->gameObject());
    GM::stage = 2;
    Load();
    Load();
    ASSERT_TRUE(SaveGameController::SaveGame());

    // The next run: a new process's state and the save from the store.
    w.engine.DestroyImmediate(&saver->gameObject());
    GM::ResetToDefaults();
    GM::isAvailableAnalytics = true;
    w.engine.CreateObject("Save")->AddComponent<SaveGameController>();
    ASSERT_EQ(GM::stage, 2);
    Load();
    GM::stage = 3;
    Load();
    std::vector<engine::AnalyticsService::Parameters> reported;
    for (const auto& e : analytics->events())
        if (e.name == "play_stage") reported.push_back(e.parameters);
    EXPECT_EQ(reported, (std::vector<engine::AnalyticsService::Parameters>{{{"stage_id", 2}}, {{"stage_id", 3}}}));
    GM::isAvailableAnalytics = false;
}

// The notice's schedule, once the pacing allows adverts: on the first stage the first notice at S,
// the next M after the interstitial the one before brought (each notice counts down 5 s first).
TEST_F(GameplayScreen, TheAdvertNoticeComesOnTimeCountsDownAndAsksForAnInterstitial) {
    GM::key_stage = 0;
    GM::tutorial = TutorialStep::kDone;
    UIGameplay* ui = Load();
    ui->timeMaxShowAdsStage0 = 150;
    ui->timeMaxShowAds = 125;
    GM::timeAds = 0;
    std::vector<double> shownAt;
    double start = w.engine.time().time;
    for (int f = 0; f < 60 * 430; ++f) {
        float before = ui->timeNotiAds;
        w.RunFrames(1);
        if (ui->timeNotiAds == 4 && before != 4) shownAt.push_back(w.engine.time().time - start);
    }
    // At 150, its interstitial at 155; then 155 + 125 = 280 and 285 + 125 = 410.
    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_NEAR(shownAt[0], 150, 0.05);
    EXPECT_NEAR(shownAt[1], 280, 0.05);
    EXPECT_NEAR(shownAt[2], 410, 0.05);
    EXPECT_EQ(ads->CountCalls("ShowInterstitial"), 3);
    // The event-driven check does nothing on the first stage.
    GM::timeAds = 200;
    ui->CheckShowAdsFull();
    EXPECT_FALSE(ui->IsInvoking("RunInvokeNotiAds"));
}

TEST_F(GameplayScreen, CountdownTextsAndOneGemPerInterstitial) {
    GM::key_stage = 1;
    GM::tutorial = TutorialStep::kDone;
    GM::timeAds = AdsVideoController::kMinSecondsBetween;
    UIGameplay* ui = Load();
    ads->SetReady(engine::AdFormat::Interstitial, true);
    ui->ShowNotificationAds();
    EXPECT_EQ(ui->textTimeNotiShowAds->text, "00:05");
    std::vector<std::string> texts{"00:05"};
    int gemsBefore = GM::totalGem;
    for (int f = 0; f < 60 * 6; ++f) {
        w.RunFrames(1);
        if (ui->textTimeNotiShowAds->text != texts.back()) texts.push_back(ui->textTimeNotiShowAds->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"00:05", "00:04", "00:03", "00:02", "00:01", "00:00"}));
    EXPECT_EQ(ads->CountCalls("ShowInterstitial"), 1);
    w.RunSeconds(2);
    EXPECT_EQ(GM::totalGem, gemsBefore + 1);
}

// The bonus gem of an interstitial is the player's from the moment the advert starts: a scene change
// before it lands (a stage win offers an interstitial just before the reload) still credits it, once.
TEST_F(GameplayScreen, TheBonusGemOfAnInterstitialSurvivesTheSceneEndingInMidFlight) {
    for (double leaveAfter : {0.2, 1.0}) {
        SCOPED_TRACE(leaveAfter);
        Load();
        ads->SetReady(engine::AdFormat::Interstitial, true);
        int gemsBefore = GM::totalGem;
        GM::tutorial = TutorialStep::kDone;
        GM::timeAds = AdsVideoController::kMinSecondsBetween;
        ASSERT_TRUE(AdsVideoController::ShowAdsFull("I_EndGame"));
        w.RunSeconds(leaveAfter);
        EXPECT_EQ(GM::totalGem, gemsBefore);
        Load();
        EXPECT_EQ(GM::totalGem, gemsBefore + 1);
        w.RunSeconds(3);
        EXPECT_EQ(GM::totalGem, gemsBefore + 1);
    }
    // Landing as usual pays once, and a later save pays nothing more.
    Load();
    ads->SetReady(engine::AdFormat::Interstitial, true);
    int gemsBefore = GM::totalGem;
    GM::timeAds = AdsVideoController::kMinSecondsBetween;
    ASSERT_TRUE(AdsVideoController::ShowAdsFull("I_Gameplay"));
    w.RunSeconds(3);
    EXPECT_EQ(GM::totalGem, gemsBefore + 1);
    HandOverLedger::SettleAll();
    EXPECT_EQ(GM::totalGem, gemsBefore + 1);
}

TEST_F(GameplayScreen, CountersAtTheLargestValueFitTheirPillsOnOneLineAndThePillsStayApart) {
    GM::stage = 3;
    UIGameplay* ui = Load();
    // The largest 32-bit signed value, ten digits long and so the widest count a text has to hold.
    GM::totalCoin = GM::totalGem = GM::totalWood = 2147483647;
    GM::totalFruit = {2147483647, 2147483647, 2147483647};
    w.RunFrames(1);
    engine::LocalizedTextRasterizer raster(texts);
    engine::RenderSystem::Install(w.engine)->SetTextRasterizer(&raster);
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        engine::test::TempDir dir;
        // The screenshot draws the screen at this size, so it has to come before the drawn sizes
        // are read.
        ASSERT_TRUE(engine::SaveScreenshot(w.engine, (dir / "hud.png").string(), width, height));
        std::vector<engine::Text*> counters{ui->textCoin.Get(), ui->textGem.Get(), ui->textWood.Get()};
        // Fruit counters hidden at this stage are left out, as they are not drawn and would fail
        // the check for a width above 0.
        for (auto& q : ui->textNumberNhiemVu)
            if (q->gameObject().activeInHierarchy()) counters.push_back(q.Get());
        for (engine::Text* t : counters) {
            EXPECT_EQ(t->text, "2147483647");
            engine::Rect room = CanvasRectOf(*t);
            engine::Vec2 drawn = t->drawnSize();
            EXPECT_GT(drawn.x, 0) << PillOf(*t).name();
            EXPECT_LE(drawn.x, room.w + 0.5f) << PillOf(*t).name();
            EXPECT_LE(drawn.y, room.h + 0.5f) << PillOf(*t).name();
            // A smaller font than the one asked for shows that the text was shrunk to fit; the
            // height check above rules out a second line that overflows.
            EXPECT_LT(t->drawnFontSize(), t->fontSize) << PillOf(*t).name() << ": shrunk, not wrapped";
        }
    }
    // The gem's icon stands clear of the coin's pill.
    engine::Rect coinPill = CanvasRectOf(PillOf(*ui->textCoin));
    EXPECT_TRUE(Apart(coinPill, CanvasRectOf(ui->pointGem->gameObject())));
    EXPECT_TRUE(Apart(coinPill, CanvasRectOf(PillOf(*ui->textGem))));
}

// The won gems are credited by the win itself; the counter counts them in as they land.
TEST_F(GameplayScreen, TheWinsGemsFlyFromTheGateToTheirCounter) {
    UIGameplay* ui = Load();
    GM::totalGem = 5;
    // Counted before the win, so the burst can be measured as an increase whatever else the scene
    // draws.
    size_t sprites = w.engine.FindAll<engine::SpriteRenderer>().size();
    ui->CelebrateWin({0, 5, 0}, 3);
    w.RunFrames(1);
    EXPECT_TRUE(ui->winBanner->activeSelf());
    // No gem has landed after one frame, so the counter still shows the old total.
    EXPECT_EQ(ui->textGem->text, "5");
    // The burst over the gate.
    EXPECT_GT(w.engine.FindAll<engine::SpriteRenderer>().size(), sprites + 10);
    w.RunSeconds(PlayerController::kWinMomentSeconds);
    // totalGem is still 5 here; the other 3 are the gems that have landed.
    EXPECT_EQ(ui->textGem->text, "8");
    // Credited at the end of the moment: the counter shows the total, not the total and the flight.
    GM::totalGem = 8;
    // With the total raised to 8 the landed gems must no longer be added, or the counter would
    // read 11.
    w.RunFrames(1);
    EXPECT_EQ(ui->textGem->text, "8");
    // At the top of the range the counter stays there.
    UIGameplay* full = Load();
    GM::totalGem = 2147483647;
    // Adding 3 to this total would not fit in a 32-bit signed int, so the shown sum has to stop at
    // the limit.
    full->CelebrateWin({0, 5, 0}, 3);
    w.RunSeconds(PlayerController::kWinMomentSeconds);
    EXPECT_EQ(full->textGem->text, "2147483647");
}

TEST_F(GameplayScreen, BossDisplayWithoutBarOrArrowDoesNothingAndCheatsNeedTheTestSetUp) {
    UIGameplay* ui = Load();
    // With both handles empty, the two calls below must return without touching a bar or an arrow.
    ui->hpBossBar.Reset();
    ui->directionBoss.Reset();
    ui->SetActiveHpBoss(true);
    ui->SetActiveDirectionBoss(true);
    int coins = GM::totalCoin;
    ui->OnclickAddCoin();
    EXPECT_EQ(GM::totalCoin, coins);
    // The same call that did nothing a moment ago now adds 1,000,000 coins, so the flag alone
    // makes the difference.
    GM::isTest = true;
    ui->OnclickAddCoin();
    ui->OnclickAddGem();
    EXPECT_EQ(GM::totalCoin, coins + 1000000);
}

TEST_F(GameplayScreen, PanelModeLiftsTheCameraAndHideSnapsItBack) {
    UIGameplay* ui = Load();
    auto* trigger = ui->triggerUI.Get();
    ASSERT_NE(trigger, nullptr);
    ui->TriggerUIShowNoBlade();
    // Gives the lift time to finish before its end value is read.
    w.RunSeconds(0.6);
    EXPECT_NEAR(trigger->cameraFollow->offset.y, 2.5f, 1e-4);
    EXPECT_FALSE(trigger->joytickObject->activeSelf());
    ui->TriggerHide();
    // No frame runs between the hide and this check: the offset jumps to 0 at once, while Size()
    // still holds 2.5.
    EXPECT_EQ(trigger->cameraFollow->offset.y, 0);
    EXPECT_NEAR(trigger->Size(), 2.5f, 1e-4);  // keeps its value until a tween starts from it
    EXPECT_TRUE(trigger->joytickObject->activeSelf());
    // Starts the tween that brings the remaining size from 2.5 down to 0.
    ui->TriggerBackCameraFollow();
    w.RunSeconds(0.3);
    EXPECT_NEAR(trigger->Size(), 0, 1e-4);
}

TEST_F(GameplayScreen, APanelShowingIsNotOpenedASecondTimeUntilItLeaves) {
    UIGameplay* ui = Load();
    // Searches again on each call, because panels come and go between the checks.
    auto offers = [this] { return w.engine.FindAll<SystemWatchGem>(); };
    ui->ShowUIWatchBonusGem(2);
    // Made in the same frame as the first call, so the refusal cannot depend on the first panel
    // having finished its opening.
    ui->ShowUIWatchBonusGem(2);
    w.RunSeconds(0.6);
    ASSERT_EQ(offers().size(), 1u);
    // Another panel may come over it; its own second opening is refused too.
    ui->ShowUIDelivery(1);
    ui->ShowUIDelivery(1);
    w.RunFrames(1);
    EXPECT_EQ(w.engine.FindAll<SystemDelivery>().size(), 1u);
    // On its way out it no longer counts: the next cut gem zombie's offer comes.
    offers()[0]->OnclickClose();
    ui->ShowUIWatchBonusGem(2);
    w.RunFrames(1);
    EXPECT_EQ(offers().size(), 2u);
    w.RunSeconds(0.5);
    EXPECT_EQ(offers().size(), 1u);
}

TEST_F(GameplayScreen, TheBotClosesStackedPanelsFromTheTopAndPlaysOn) {
    // The boss's offer comes up as the farmer walks into a helper's circle: the circle's panel lies
    // on top and takes every tap aimed at the offer under it.
    Bot::Install(w.engine);
    engine::InputSystem::Install(w.engine);
    GM::tutorial = TutorialStep::kDone;
    UIGameplay* ui = Load();
    // The order builds the stack: the delivery panel opened next lies over this offer and has to
    // be closed first.
    ui->ShowUIWatchBonusRewardKillBoss({TypeReward::Coin, 100, 5});
    ui->ShowUIDelivery(0);
    w.RunSeconds(10);
    EXPECT_TRUE(w.engine.FindAll<SystemWatchReward>().empty());
    EXPECT_TRUE(w.engine.FindAll<SystemDelivery>().empty());
}

// With boosts declined the bot still answers the boss's offer, alone or with a booster's offer
// opened over it by a box the player walked into on the way.
TEST_F(GameplayScreen, WithBoostsDeclinedTheBotAnswersTheBossOfferAndPlaysOn) {
    for (bool box : {false, true}) {
        SCOPED_TRACE(box ? "a booster offer too" : "the boss offer alone");
        Bot::takeBoosts = false;
        Bot::Install(w.engine);
        engine::InputSystem::Install(w.engine);
        GM::tutorial = TutorialStep::kDone;
        UIGameplay* ui = Load();
        ui->ShowUIWatchBonusRewardKillBoss({TypeReward::Coin, 100, 5});
        if (box) ui->ShowUIBooster(1, nullptr);
        w.RunSeconds(5);
        Bot::takeBoosts = true;
        EXPECT_TRUE(w.engine.FindAll<SystemWatchReward>().empty());
        EXPECT_TRUE(w.engine.FindAll<BoosterOffer>().empty());
    }
}

// With maxAnim 0 the object goes after one loop, with 2 after three.
TEST(FinishAnimTest, DestroysAfterMaxAnimPlusOneCompletions) {
    for (int maxAnim : {0, 2}) {
        testing_world::TestWorld w;
        engine::GameObject* o;
        engine::SkeletonAnimation* anim;
        {
            engine::Engine::BuildScope scope(w.engine);  // fields first, then the creation hooks
            o = w.engine.CreateObject("Effect");
            anim = o->AddComponent<engine::SkeletonAnimation>();
            anim->skeletonPath = "SkeletonFarmer/Human_0";
            anim->initialAnimation = "Idle";
            auto* f = o->AddComponent<FinishAnim>();
            f->maxAnim = maxAnim;
            f->skeletonAnim = anim;
        }
        ASSERT_NE(anim->FindAnimation("Idle"), nullptr);
        // The raw pointers dangle once the effect destroys itself; the handle turns false instead
        // and can still be asked.
        engine::Handle<engine::GameObject> h(o);
        // Copied out while the animation still exists, since it is needed again for the second
        // wait.
        float loop = anim->FindAnimation("Idle")->duration;
        // For maxAnim 2 this stops at 2.5 loops, before the third ends; the 0.6 of a loop added
        // below reaches 3.1, just past it.
        w.RunSeconds(loop * (maxAnim + 0.5));
        EXPECT_TRUE(h) << maxAnim;
        w.RunSeconds(loop * 0.6);
        EXPECT_FALSE(h) << maxAnim;
    }
}

TEST_F(GameplayScreen, TheBossArrowTurnsItsUpTowardsTheBoss) {
    UIGameplay* ui = Load();
    ui->SetActiveDirectionBoss(true);
    auto* camera = engine::Camera::Main(w.engine);
    ASSERT_NE(camera, nullptr);
    engine::Vec3 centre = camera->transform().position();
    auto* boss = w.engine.CreateObject("Boss");
    boss->transform().SetPosition({centre.x + 5, centre.y, 0});
    ui->DirectionArrow(boss->transform());
    // The boss stands straight to the right, so the arrow's up has to turn a quarter clockwise,
    // which is -90.
    EXPECT_NEAR(ui->arrowParent->rotation(), -90, 1);
    boss->transform().SetPosition({centre.x, centre.y - 5, 0});
    ui->DirectionArrow(boss->transform());
    // Straight down may be given as 180 or -180; adding 360 and taking the remainder turns both
    // into 180.
    EXPECT_NEAR(std::fmod(ui->arrowParent->rotation() + 360, 360), 180, 1);
}

TEST_F(GameplayScreen, OwnedPetsAreCreatedNearThePlayerAndCatchUpAfterAnIdleCycle) {
    GM::levelPet = {0, 1, 0};
    Load();
    auto pets = w.engine.FindAll<PetController>();
    ASSERT_EQ(pets.size(), 1u);
    auto* player = GameplayContext::CurrentPlayer();
    ASSERT_NE(player, nullptr);
    engine::Vec3 offset = pets[0]->transform().position() - player->transform().position();
    EXPECT_TRUE(offset.x == 3 || offset.x == 4) << offset.x;
    EXPECT_TRUE(offset.y == 3 || offset.y == 4) << offset.y;
    EXPECT_EQ(pets[0]->skeletonPet->CurrentAnimationName(), "Idle");
    w.RunSeconds(6);
    EXPECT_LE(pets[0]->distance, pets[0]->distanceMAX + 0.5f);
}

// Switched off, the automatic notice never comes and its clock still restarts at every interval;
// the notice after a sale or a delivery still comes once M seconds and the two minutes have passed.
TEST_F(GameplayScreen, LaterStagesResetTheClockWithoutTheAutomaticNoticeWhenItIsOff) {
    GM::key_stage = 2;
    GM::tutorial = TutorialStep::kDone;
    UIGameplay* ui = Load();
    ui->timeAutoShowAds = 130;
    ui->timeMaxShowAds = 121;
    ui->isAllowShowAds = false;
    GM::timeAds = 0;
    w.RunSeconds(130.5);
    EXPECT_LT(GM::timeAds, 1.0f);   // reset at 130 s
    EXPECT_EQ(ui->timeNotiAds, 0);  // but no notice
    GM::timeAds = 120.5f;
    ui->CheckShowAdsFull();  // not yet M
    EXPECT_EQ(ui->timeNotiAds, 0);
    GM::timeAds = 121;
    ui->CheckShowAdsFull();
    EXPECT_EQ(ui->timeNotiAds, 4);
    w.RunSeconds(5.5);
    EXPECT_EQ(ads->CountCalls("ShowInterstitial"), 1);
    EXPECT_LT(GM::timeAds, 1.0f);  // the interstitial starts the count again
}
