#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/services/ScriptedAdvertService.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/rating/RatingPanel.h"
#include "game/services/AdsVideoController.h"
#include "game/setting/SystemSetting.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace game;
using GM = GameManager;

namespace {

// The gameplay screen with adverts always in stock; the times below are game seconds, which only run
// in play (a pause or a covering advert stops them).
class AdvertPacing : public ::testing::Test {
  protected:
    void SetUp() override {
        ads = testing_world::PrepareGameplayScreen(w);
        w.engine.RegisterScene("Loading", [](engine::Engine&) {});
    }
    void TearDown() override { DataGame::ClearTables(); }

    UIGameplay* Play(int stage) {
        GM::stage = stage;
        GM::key_stage = std::max(GM::key_stage, stage);
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(2);
        return UIGame::Instance();
    }
    double Now() const { return w.engine.time().time; }
    // When the interstitials of a placement were shown.
    std::vector<double> Shown(const std::string& placement) const {
        std::vector<double> at;
        for (const auto& c : ads->calls())
            if (c.op == "ShowInterstitial" && c.placement == placement) at.push_back(c.at);
        return at;
    }
    int Interstitials() const { return ads->CountCalls("ShowInterstitial"); }
    engine::BoxCollider* Trigger(const std::string& tag) {
        for (auto* box : w.engine.FindAll<engine::BoxCollider>())
            if (box->isTrigger() && box->gameObject().tag() == tag) return box;
        return nullptr;
    }
    void Touch(const std::string& tag) {
        engine::BoxCollider* box = Trigger(tag);
        ASSERT_NE(box, nullptr) << tag;
        GameplayContext::CurrentPlayer()->OnTriggerEnter(*box);
        w.RunFrames(1);
    }
    // The stage's quests done and the exit walked through, until the next stage's scene is asked for.
    void WinTheStage() {
        auto* context = GameplayContext::Current();
        ASSERT_NE(context, nullptr);
        context->exit->SetActive(true);
        Touch("Map");
        w.RunSeconds(PlayerController::kWinMomentSeconds + 0.1);
    }
    bool NoticeUp(UIGameplay* ui) const { return ui->IsInvoking("RunInvokeNotiAds"); }

    testing_world::TestWorld w;
    std::shared_ptr<engine::ScriptedAdvertService> ads;
};

// However short the designer's intervals, no interstitial before the tutorial's sale, and then two
// minutes of play at least between any two.
TEST_F(AdvertPacing, NoneBeforeTheTutorialsSaleThenTwoMinutesBetweenAny) {
    GM::tutorial = TutorialStep::kSell;
    UIGameplay* ui = Play(0);
    ui->timeMaxShowAdsStage0 = 10;
    ui->timeMaxShowAds = 10;
    bool noticed = false;
    for (int f = 0; f < 60 * 300; ++f) {
        w.RunFrames(1);
        noticed |= NoticeUp(ui);
    }
    EXPECT_FALSE(noticed);
    EXPECT_EQ(Interstitials(), 0);

    // Only a real sale ends the tutorial: something is carried to the stall.
    GM::totalFruit = {3, 0, 0};
    GM::totalPointFruit = 3;
    Touch("Sell");
    ASSERT_EQ(GM::tutorial, TutorialStep::kDone);
    const double sale = Now();
    w.RunSeconds(520);
    std::vector<double> at = Shown("I_Gameplay");
    ASSERT_EQ(at.size(), 5u);
    // Announced at once (five minutes are played), shown when the notice has counted down.
    EXPECT_NEAR(at[0] - sale, 5, 0.1);
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], AdsVideoController::kMinSecondsBetween) << i;
        EXPECT_LT(at[i] - at[i - 1], AdsVideoController::kMinSecondsBetween + 6) << i;
    }
}

// A panel up when the advert is due holds it, the notice too; once the panel is gone the notice
// comes and then the advert. A panel opened during the countdown (the rating prompt here) holds the
// advert it announced until it closes, and the notice runs again first.
TEST_F(AdvertPacing, AnOpenPanelHoldsTheInterstitialUntilItCloses) {
    GM::tutorial = TutorialStep::kDone;
    UIGameplay* ui = Play(1);
    ui->timeAutoShowAds = 130;
    GM::timeAds = 100;
    ui->OnclickSetting();
    w.RunSeconds(100);
    EXPECT_FALSE(NoticeUp(ui));
    EXPECT_EQ(Interstitials(), 0);
    auto* settings = w.engine.FindFirst<SystemSetting>();
    ASSERT_NE(settings, nullptr);
    settings->OnclickClose();
    const double closed = Now();
    w.RunSeconds(6);
    ASSERT_EQ(Shown("I_Gameplay").size(), 1u);
    EXPECT_NEAR(Shown("I_Gameplay")[0] - closed, CentredPanel::kOutTime + 5, 0.1);

    GM::timeAds = 130;
    w.RunFrames(1);
    ASSERT_TRUE(NoticeUp(ui));
    w.RunSeconds(2);
    ui->OpenPanel(RatingPanel::kPath, nullptr);
    w.RunSeconds(30);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_TRUE(ui->interstitialOwed);
    auto* prompt = w.engine.FindFirst<RatingPanel>();
    ASSERT_NE(prompt, nullptr);
    prompt->OnclickAnswer(engine::RatingAnswer::Postpone);
    w.RunSeconds(1);
    EXPECT_TRUE(NoticeUp(ui));
    EXPECT_EQ(Interstitials(), 1);
    w.RunSeconds(5);
    EXPECT_EQ(Interstitials(), 2);
}

// The stage win asks at once, within the same count: too soon after the last one it shows nothing;
// later it shows, and the next stage's screen counts its two minutes from there.
TEST_F(AdvertPacing, TheStageWinsInterstitialKeepsTheSameCount) {
    GM::tutorial = TutorialStep::kDone;
    Play(1);
    GM::timeAds = 60;
    WinTheStage();
    EXPECT_EQ(GM::stage, 2);
    EXPECT_TRUE(Shown("I_EndGame").empty());

    UIGameplay* ui = Play(2);
    ui->timeAutoShowAds = 10;
    ui->timeMaxShowAds = 10;
    GM::timeAds = 125;
    WinTheStage();
    ASSERT_EQ(Shown("I_EndGame").size(), 1u);
    EXPECT_LT(GM::timeAds, 1.0f);
    const double won = Shown("I_EndGame")[0];

    ui = Play(3);
    ui->timeAutoShowAds = 10;
    ui->timeMaxShowAds = 10;
    w.RunSeconds(150);
    std::vector<double> next = Shown("I_Gameplay");
    ASSERT_FALSE(next.empty());
    EXPECT_GE(next[0] - won, AdsVideoController::kMinSecondsBetween);
}

}  // namespace
