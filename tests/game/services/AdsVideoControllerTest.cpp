/*
 * Checks the advert controller against scripted services: when an interstitial may show, how
 * failed loads are retried, who is paid for a rewarded advert, and which attribution, analytics
 * and social calls follow. The fixture puts the services into the engine and sets the static ad
 * unit ids and pacing state; Start() then loads a small scene with an event manager, a listener
 * and the controller. A test scripts an outcome, makes a request through the controller's static
 * functions and reads the effect from the calls and events the services recorded. Pacing state
 * lives in static GameManager fields, so tests set the values they depend on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/ScriptedAdvertService.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/ScriptedAttribution.h"
#include "engine/services/ScriptedSocialService.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/player/TutorialStep.h"
#include "game/services/AdsVideoController.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/kit/KitPanel.h"
#include "tests/support/TestWorld.h"

using engine::AdFormat;
using engine::ScriptedAdvertService;
using game::AdsRewardType;
using game::AdsVideoController;
using game::GameManager;

namespace {

// A panel that asks for rewarded adverts and remembers the payouts it got, by kind number.
struct FakePanel : engine::Component, game::AdsRewardReceiver {
    // One entry per payout, in order, so a test can catch a double payment as well as a wrong
    // kind.
    std::vector<int> paid;
    void VideoSuccess(AdsRewardType typeAdsReward) override { paid.push_back(game::ToNumber(typeAdsReward)); }
};

struct AfterAdsFullListener : engine::Component {
    // Must be set before the event is raised, since calling an empty std::function throws.
    std::function<void()> heard;
    void OnEnable() override {
        game::EventManager::RegisterListener(
            "AfterAdsFull",
            game::EventManager::Listener(this, "AfterAdsFull", [this](const game::EventParam&) { heard(); }));
    }
};

class AdsVideoControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The service is given the engine's time as its clock, so the gaps between recorded calls
        // are in game seconds and not in real ones.
        ads = std::make_shared<ScriptedAdvertService>([this] { return world.engine.time().time; });
        world.engine.SetService<engine::AdvertService>(ads);
        world.engine.SetService<engine::AttributionService>(attribution);
        world.engine.SetService<engine::AnalyticsService>(analytics);
        world.engine.SetService<engine::SocialService>(social);
        // A moment the pacing allows an interstitial in: the tutorial's sale made, two minutes played.
        GameManager::tutorial = game::TutorialStep::kDone;
        // Exactly the smallest value the pacing accepts; anything lower holds the advert back as
        // too soon.
        GameManager::timeAds = AdsVideoController::kMinSecondsBetween;
        AdsVideoController::adUnitId = "00000000000000a1";
        AdsVideoController::adRewardUnitId = "00000000000000b2";
        AdsVideoController::bannerAdUnitId = "00000000000000c3";
        // Registered by name so that a test can load the scene again and get a second copy of the
        // controller.
        world.engine.RegisterScene("GamePlay", [this](engine::Engine& e) {
            // Created before the listener, whose OnEnable registers with the event manager.
            e.CreateObject("EventManager")->AddComponent<game::EventManager>();
            listener = e.CreateObject("Screen")->AddComponent<AfterAdsFullListener>();
            listener->heard = [this] {
                ++afterAdsFull;
                // Notes how many shows had been asked for when the event arrived; 0 proves that
                // the event came before the first show.
                showsWhenRaised = ads->CountCalls("ShowInterstitial");
            };
            e.CreateObject("AdsVideoController")->AddComponent<AdsVideoController>();
        });
    }
    // Script load results before calling this: the controller asks for its first loads while it
    // starts.
    AdsVideoController* Start() {
        world.engine.LoadSceneNow("GamePlay");
        return AdsVideoController::singleton();
    }
    // Each call makes a new object, so two panels in one test are separate receivers.
    FakePanel* Panel() { return world.engine.CreateObject("Panel")->AddComponent<FakePanel>(); }
    // Gaps between consecutive calls of op.
    std::vector<double> Gaps(const std::string& op) {
        auto t = ads->CallTimes(op);
        std::vector<double> out;
        // Starting at 1 gives one gap fewer than there are calls, and none for zero or one call.
        for (size_t i = 1; i < t.size(); ++i) out.push_back(t[i] - t[i - 1]);
        return out;
    }
    // A failed ASSERT here leaves only this helper, not the calling test. It still guards the
    // loop, which indexes both vectors by the length of one.
    static void ExpectGaps(const std::vector<double>& got, const std::vector<double>& want) {
        ASSERT_EQ(got.size(), want.size());
        // Engine time moves in frames, so a pause is compared within 0.02 seconds and not exactly.
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.02) << "retry " << i + 1;
    }

    testing_world::TestWorld world;
    std::shared_ptr<ScriptedAdvertService> ads;
    std::shared_ptr<engine::ScriptedAttribution> attribution = std::make_shared<engine::ScriptedAttribution>();
    std::shared_ptr<engine::ScriptedAnalytics> analytics = std::make_shared<engine::ScriptedAnalytics>();
    std::shared_ptr<engine::ScriptedSocialService> social = std::make_shared<engine::ScriptedSocialService>();
    AfterAdsFullListener* listener = nullptr;
    int afterAdsFull = 0;
    // Starts at -1 so that "the event was not raised" differs from "raised before any show", which
    // is 0.
    int showsWhenRaised = -1;
};

}  // namespace

TEST_F(AdsVideoControllerTest, StartsBothLoadsAndABottomBannerThatShowsWhenAsked) {
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(ads->CountCalls("LoadInterstitial"), 1);
    EXPECT_EQ(ads->CountCalls("LoadRewarded"), 1);
    EXPECT_EQ(ads->calls().front().adUnitId, "00000000000000c3");  // the banner is made first
    const auto* banner = ads->banner("00000000000000c3");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->position, engine::BannerPosition::BottomCenter);
    EXPECT_EQ(banner->background.a, 0);
    // Creating the banner leaves it hidden; it takes the ShowBanner call to bring it up.
    EXPECT_FALSE(banner->shown);
    AdsVideoController::ShowBanner();
    EXPECT_TRUE(banner->shown);
    EXPECT_EQ(world.engine.screen().sleepTimeout, -1);
}

TEST_F(AdsVideoControllerTest, ReadyInterstitialRaisesAfterAdsFullOnceJustBeforeItShows) {
    Start();
    ads->SetReady(AdFormat::Interstitial, true);
    // Counted before the show, so that the load made at start is not mistaken for the one that
    // follows closing.
    int loads = ads->CountCalls("LoadInterstitial");
    AdsVideoController::ShowAdsFull(game::PlacementKeys::I_Gameplay);
    EXPECT_EQ(afterAdsFull, 1);
    EXPECT_EQ(showsWhenRaised, 0);
    // The scripted advert closes at once unless a test turns closeAtOnce off, so the show, the
    // close and the next load all happen inside the ShowAdsFull call.
    ASSERT_EQ(ads->CountCalls("ShowInterstitial"), 1);
    EXPECT_EQ(ads->calls().back().op, "LoadInterstitial");  // closing loads the next one at once
    EXPECT_EQ(ads->CountCalls("LoadInterstitial"), loads + 1);
    for (auto& c : ads->calls())
        if (c.op == "ShowInterstitial") {
            EXPECT_EQ(c.placement, "I_Gameplay");
        }
}

// Whoever asks, the stage win or the screen's notice: nothing before the tutorial's sale, nothing
// within two minutes of play of the last one, nothing over a panel, nothing without an advert. Only
// the last counts as an eligible moment for attribution; a shown one starts the count again.
TEST_F(AdsVideoControllerTest, TheSameRulesHoldEveryInterstitialBack) {
    using Hold = AdsVideoController::Hold;
    // A bare KitPanel is enough to trigger the open-panel hold; it needs no content.
    struct PanelStub : game::KitPanel {
        void SetParam(game::IGameplayScreen*) override {}
    };
    struct Case {
        const char* name;
        int tutorial;
        float playSeconds;
        bool panel;
        bool ready;
        Hold hold;
    };
    // Each held row breaks one rule and satisfies the others, so the expected hold cannot come
    // from another rule. 500 is well past the time limit, while 119.9 and 120 lie on either side
    // of it.
    const Case cases[] = {
        {"before the sale", game::TutorialStep::kSell, 500, false, true, Hold::BeforeFirstSale},
        {"too soon", game::TutorialStep::kDone, 119.9f, false, true, Hold::TooSoon},
        {"over a panel", game::TutorialStep::kDone, 500, true, true, Hold::PanelOpen},
        {"none ready", game::TutorialStep::kDone, 120, false, false, Hold::NotReady},
        {"allowed", game::TutorialStep::kDone, 120, false, true, Hold::None},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::tutorial = c.tutorial;
        GameManager::timeAds = c.playSeconds;
        ads->SetReady(AdFormat::Interstitial, c.ready);
        engine::GameObject* panel = c.panel ? world.engine.CreateObject("Panel") : nullptr;
        if (panel) panel->AddComponent<PanelStub>();
        // Cleared for every row, because the check below asks whether this row alone produced an
        // event.
        attribution->ClearEvents();
        int shows = ads->CountCalls("ShowInterstitial");
        EXPECT_EQ(AdsVideoController::InterstitialHold(), c.hold);
        EXPECT_EQ(AdsVideoController::ShowAdsFull("I_EndGame"), c.hold == Hold::None);
        EXPECT_EQ(ads->CountCalls("ShowInterstitial"), shows + (c.hold == Hold::None ? 1 : 0));
        // The first three holds must leave no event. For "none ready" the right side is false, so
        // an event is required although nothing shows; the same goes for the allowed row.
        EXPECT_EQ(attribution->events().empty(), c.hold != Hold::None && c.hold != Hold::NotReady);
        // Showing puts the play clock back from 120 to 0. A held request must leave it as it was,
        // or it would push the next advert further away.
        EXPECT_EQ(GameManager::timeAds, c.hold == Hold::None ? 0 : c.playSeconds);
        // The frame after Destroy lets the panel go, so that it does not still count as open in
        // the next row.
        if (panel) {
            world.engine.Destroy(panel);
            world.RunFrames(1);
        }
    }
    ASSERT_EQ(AdsVideoController::shownInterstitials().size(), 1u);
    EXPECT_EQ(AdsVideoController::shownInterstitials()[0].placement, "I_EndGame");
    // The entry keeps the seconds played before the reset, so it holds 120 although the clock
    // already reads 0.
    EXPECT_EQ(AdsVideoController::shownInterstitials()[0].playSeconds, 120);
}

TEST_F(AdsVideoControllerTest, NoInterstitialReadyDoesNothing) {
    Start();
    ads->SetReady(AdFormat::Interstitial, false);
    // Counts every call on the service, so the check also rules out an extra load, not just a
    // show.
    size_t calls = ads->calls().size();
    AdsVideoController::ShowAdsFull("I_EndGame");
    EXPECT_EQ(afterAdsFull, 0);
    EXPECT_EQ(ads->calls().size(), calls);
}

TEST_F(AdsVideoControllerTest, FailedLoadsRetryAfterDoublingPausesUpTo64Seconds) {
    ads->ScriptLoads(AdFormat::Interstitial, std::vector<bool>(11, false));
    ads->ScriptLoads(AdFormat::Rewarded, std::vector<bool>(11, false));
    AdsVideoController* c = Start();
    // The pauses add up to 62 + 320 = 382 seconds. The first load is made at 0 and the eleventh at
    // 382; the extra second lets that one fail too, while the next retry is not due until 446.
    world.RunSeconds(2 + 4 + 8 + 16 + 32 + 64 * 5 + 1);
    // The pause after failure n is 2 to the power n, held at 64 from the sixth failure on. Eleven
    // loads have ten gaps between them.
    const std::vector<double> want{2, 4, 8, 16, 32, 64, 64, 64, 64, 64};
    ExpectGaps(Gaps("LoadInterstitial"), want);
    ExpectGaps(Gaps("LoadRewarded"), want);
    // The counter goes on counting failures after the pause has reached its ceiling.
    EXPECT_EQ(c->retryAttempt, 11);
    EXPECT_EQ(c->retryAttemptRev, 11);
}

TEST_F(AdsVideoControllerTest, ASuccessfulLoadStartsTheBackOffAgain) {
    // Loads are made at 0, 2, 6 and 14 seconds, and the fourth succeeds. The run below stops at
    // 15, before the fifth result is used.
    ads->ScriptLoads(AdFormat::Interstitial, {false, false, false, true, false});
    AdsVideoController* c = Start();
    world.RunSeconds(15);
    ExpectGaps(Gaps("LoadInterstitial"), {2, 4, 8});
    EXPECT_EQ(c->retryAttempt, 0);
    EXPECT_TRUE(ads->IsInterstitialReady(AdsVideoController::adUnitId));
    // This load is made at 15 and fails, so its retry falls at 17, inside the three seconds below.
    // Had the success not reset the counter, the pause would be 16 seconds instead of 2.
    c->LoadInterstitial();
    world.RunSeconds(3);
    ExpectGaps(Gaps("LoadInterstitial"), {2, 4, 8, 1, 2});  // the last load came a second after the success
}

TEST_F(AdsVideoControllerTest, RewardedPaysOnlyWhenWatchedToTheEndAndTakes20SecondsOffTheAdvertClock) {
    struct Case {
        float timeAdsBefore;
        float timeAdsAfter;
    };
    Start();
    // Keeps the advert on screen until FinishShowing, so that the state halfway through can be
    // checked.
    ads->closeAtOnce = false;
    FakePanel* panel = Panel();
    // 50 becomes 30, 20 lands exactly on 0, and 12 must stop at 0 rather than go to -8.
    for (Case k : {Case{12, 0}, Case{50, 30}, Case{20, 0}}) {
        SCOPED_TRACE(k.timeAdsBefore);
        GameManager::timeAds = k.timeAdsBefore;
        int watched = GameManager::totalWatchAds;
        // The same panel collects payouts over all the cases, so counts are compared with those
        // from before the request.
        size_t paid = panel->paid.size();
        ads->SetReady(AdFormat::Rewarded, true);
        AdsVideoController::ShowAdsRewardUpgradeBlade(*panel);
        ASSERT_TRUE(ads->IsShowing());
        // While the advert is still up, time passing must neither pay nor count. The play clock
        // must not move either, or 50 would not end as 30.
        world.RunSeconds(1);
        EXPECT_EQ(panel->paid.size(), paid);
        EXPECT_EQ(GameManager::totalWatchAds, watched);
        ads->FinishShowing();
        ASSERT_EQ(panel->paid.size(), paid + 1);
        EXPECT_EQ(panel->paid.back(), 0);
        EXPECT_EQ(GameManager::totalWatchAds, watched + 1);
        EXPECT_FLOAT_EQ(GameManager::timeAds, k.timeAdsAfter);
    }
}

TEST_F(AdsVideoControllerTest, TheAdvertCountFromAStoreStopsAtTheIntLimit) {
    Start();
    // One more would overflow a signed int, which is undefined behaviour in C++, so the count has
    // to stay at its limit. The advert is watched and closed within the request below.
    GameManager::totalWatchAds = INT_MAX;
    ads->SetReady(AdFormat::Rewarded, true);
    AdsVideoController::ShowAdsRewardUpgradeBlade(*Panel());
    EXPECT_EQ(GameManager::totalWatchAds, INT_MAX);
}

TEST_F(AdsVideoControllerTest, SkippedOrFailedRewardedPaysNothingAndLoadsTheNext) {
    Start();
    FakePanel* panel = Panel();
    GameManager::timeAds = 50;
    // One outcome is used per show: the first turn is skipped, the second fails to display.
    ads->ScriptShows({ScriptedAdvertService::ShowOutcome::Skipped, ScriptedAdvertService::ShowOutcome::DisplayFailed});
    for (int i = 0; i < 2; ++i) {
        // Set on each turn, so that the second request does not depend on how the reload after the
        // first went.
        ads->SetReady(AdFormat::Rewarded, true);
        int loads = ads->CountCalls("LoadRewarded");
        AdsVideoController::ShowAdsRewardPet(*panel);
        EXPECT_EQ(ads->CountCalls("LoadRewarded"), loads + 1);
    }
    EXPECT_EQ(ads->CountCalls("ShowRewarded"), 2);
    EXPECT_TRUE(panel->paid.empty());
    EXPECT_EQ(GameManager::totalWatchAds, 0);
    // The 20 seconds off the clock belong to the payout, so an unpaid advert leaves 50 as it is.
    EXPECT_FLOAT_EQ(GameManager::timeAds, 50);
}

TEST_F(AdsVideoControllerTest, RewardedNotReadyShowsNothingAndAsksForNoLoad) {
    Start();
    ads->SetReady(AdFormat::Rewarded, false);
    FakePanel* panel = Panel();
    size_t calls = ads->calls().size();
    AdsVideoController::ShowAdsRewardBonusGem(*panel);
    EXPECT_EQ(ads->calls().size(), calls);
    // The kind is stored even when no advert is ready; only the show is left out.
    EXPECT_EQ(AdsVideoController::typeAdsReward, AdsRewardType::BonusGem);
    EXPECT_TRUE(panel->paid.empty());
}

TEST_F(AdsVideoControllerTest, EachRequestShowsItsPlacementAndPaysTheLastAskerOfItsKind) {
    using game::AdsRewardReceiver;
    struct Case {
        // Wrapping each request in a function of one receiver lets the booster, which also takes
        // an id, share the table with the others.
        std::function<void(AdsRewardReceiver&)> request;
        // The payout's kind number. The three booster ids share kind 6 and differ only in
        // placement, and the numbers go from 8 to 10, so this is not the row index.
        int type;
        std::string placement;
    };
    const Case cases[] = {
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardUpgradeBlade(p); }, 0, "R_UpgradeBlade"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardUpgradeCapacity(p); }, 1, "R_UpgradeCapacity"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardEvolve(p); }, 2, "R_EvolveBlade"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardUpgradeDelivery(p); }, 3, "R_UpgradeDelivery"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardDeliverySell(p); }, 4, "R_FarmerSell"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardDeliveryQuest(p); }, 5, "R_FarmerQuest"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardBooster(0, p); }, 6, "R_Booster_Capacity"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardBooster(1, p); }, 6, "R_Booster_Blade"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardBooster(2, p); }, 6, "R_Booster_Speed"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardIncreaseCoin(p); }, 7, "R_Booster_Coin"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardBonusGem(p); }, 8, "R_Bonus_Gem"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardSkinBooster(p); }, 10, "R_Booster_Skin"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardPet(p); }, 11, "R_Booster_Pet"},
        {[](AdsRewardReceiver& p) { AdsVideoController::ShowAdsRewardBonusKillBoss(p); }, 12, "R_Bonus_KillBoss"},
    };
    Start();
    // With the advert kept open, the show is the last recorded call; closing at once would put the
    // next load after it.
    ads->closeAtOnce = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        FakePanel* earlier = Panel();
        FakePanel* last = Panel();
        // The earlier asker's request is not shown, so the last request of the kind wins.
        ads->SetReady(AdFormat::Rewarded, false);
        c.request(*earlier);
        ads->SetReady(AdFormat::Rewarded, true);
        c.request(*last);
        EXPECT_EQ(ads->calls().back().op, "ShowRewarded");
        EXPECT_EQ(ads->calls().back().placement, c.placement);
        ads->FinishShowing();
        EXPECT_TRUE(earlier->paid.empty());
        // Comparing the whole list also proves that the panel was paid once and not twice.
        EXPECT_EQ(last->paid, std::vector<int>{c.type});
    }
    // Each of the 14 rows counts one advert; the unready requests by the earlier panels add
    // nothing.
    EXPECT_EQ(GameManager::totalWatchAds, static_cast<int>(std::size(cases)));
}

TEST_F(AdsVideoControllerTest, BoosterRequestWithAnUnknownIdShowsNothing) {
    Start();
    ads->SetReady(AdFormat::Rewarded, true);
    FakePanel* panel = Panel();
    // The known ids are 0 to 2, so 3 is the first one past the end. The kind is still stored as
    // Booster, but no advert is shown.
    AdsVideoController::ShowAdsRewardBooster(3, *panel);
    EXPECT_EQ(ads->CountCalls("ShowRewarded"), 0);
    EXPECT_EQ(AdsVideoController::typeAdsReward, AdsRewardType::Booster);
    EXPECT_EQ(GameManager::totalWatchAds, 0);
}

TEST_F(AdsVideoControllerTest, PayoutForAClosedPanelIsDroppedButTheAdvertStillCounts) {
    Start();
    ads->closeAtOnce = false;
    ads->SetReady(AdFormat::Rewarded, true);
    FakePanel* panel = Panel();
    // Turns null once the panel is destroyed, whereas the raw pointer would dangle.
    engine::Handle<FakePanel> handle(panel);
    AdsVideoController::ShowAdsRewardDeliverySell(*panel);
    world.engine.Destroy(&panel->gameObject());
    world.RunFrames(1);
    // Makes sure the panel is really gone before the advert ends; otherwise the test would say
    // nothing about a lost receiver.
    ASSERT_EQ(handle.Get(), nullptr);
    // Set after the frame has run, so that the result is exactly 25 - 20 = 5.
    GameManager::timeAds = 25;
    ads->FinishShowing();
    EXPECT_EQ(GameManager::totalWatchAds, 1);
    EXPECT_FLOAT_EQ(GameManager::timeAds, 5);
}

TEST_F(AdsVideoControllerTest, OneControllerLivesAcrossLoadsWithOneSetOfListeners) {
    AdsVideoController* first = Start();
    // Builds the scene a second time with another controller in it. The frames after it let the
    // load finish and the extra copy give way to the first.
    world.engine.LoadScene("GamePlay");
    world.RunFrames(2);
    EXPECT_EQ(AdsVideoController::singleton(), first);
    EXPECT_EQ(ads->ListenerCount(AdFormat::Interstitial), 1u);
    EXPECT_EQ(ads->ListenerCount(AdFormat::Rewarded), 1u);
    EXPECT_EQ(ads->CountCalls("LoadInterstitial"), 1);  // the copy asked for nothing

    // Inactive, it hears nothing; active again, it listens and loads again.
    first->gameObject().SetActive(false);
    EXPECT_EQ(ads->ListenerCount(AdFormat::Rewarded), 0u);
    first->gameObject().SetActive(true);
    EXPECT_EQ(ads->ListenerCount(AdFormat::Rewarded), 1u);
    // Becoming active again makes one new request, so the count goes from 1 to 2.
    EXPECT_EQ(ads->CountCalls("LoadInterstitial"), 2);
}

TEST_F(AdsVideoControllerTest, AttributionMilestonesFollowEachAdvertAsFarAsItGets) {
    using Events = std::vector<std::string>;
    Start();
    FakePanel* panel = Panel();

    ads->SetReady(AdFormat::Interstitial, false);
    AdsVideoController::ShowAdsFull("I_EndGame");
    EXPECT_EQ(attribution->events(), Events{"af_inters_ad_eligible"});
    attribution->ClearEvents();
    // The attempt without an advert left the play clock alone, so this request still passes the
    // pacing.
    ads->SetReady(AdFormat::Interstitial, true);
    AdsVideoController::ShowAdsFull("I_EndGame");
    // The parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(attribution->events(), (Events{"af_inters_ad_eligible", "af_inters_api_called", "af_inters_displayed"}));

    attribution->ClearEvents();
    ads->SetReady(AdFormat::Rewarded, false);
    AdsVideoController::ShowAdsRewardBonusGem(*panel);
    EXPECT_EQ(attribution->events(), Events{"af_rewarded_ad_eligible"});

    // Skipped: eligible and called, but no payout, so no "displayed" milestone.
    attribution->ClearEvents();
    ads->ScriptShows({ScriptedAdvertService::ShowOutcome::Skipped});
    ads->SetReady(AdFormat::Rewarded, true);
    AdsVideoController::ShowAdsRewardBonusGem(*panel);
    EXPECT_EQ(attribution->events(), (Events{"af_rewarded_ad_eligible", "af_rewarded_api_called"}));

    // Watched: the payout is routed first, then the milestone goes out.
    attribution->ClearEvents();
    ads->closeAtOnce = false;
    ads->SetReady(AdFormat::Rewarded, true);
    AdsVideoController::ShowAdsRewardBonusGem(*panel);
    ads->FinishShowing();
    // A single 8 also shows that the unready and the skipped request before it paid this panel
    // nothing.
    EXPECT_EQ(panel->paid, std::vector<int>{8});
    // Copy these names exactly and do not derive one from another: the rewarded one ends in
    // "ad_displayed", the interstitial one just in "displayed".
    EXPECT_EQ(attribution->events(),
              (Events{"af_rewarded_ad_eligible", "af_rewarded_api_called", "af_rewarded_ad_displayed"}));
}

TEST_F(AdsVideoControllerTest, TheAnalyticsFlagIsWrittenFromTheChecksThreadAndGatesEventsButNotAttribution) {
    Start();
    ASSERT_EQ(analytics->checksStarted(), 1);
    ASSERT_TRUE(analytics->checkPending());
    // Before the answer, the five events are dropped; attribution goes out all the same.
    GameManager::LogPlayStage(4);
    GameManager::LogShowOfferBooster(1);
    ads->SetReady(AdFormat::Interstitial, false);
    AdsVideoController::ShowAdsFull("I_Gameplay");
    EXPECT_TRUE(analytics->events().empty());
    EXPECT_EQ(attribution->events(), std::vector<std::string>{"af_inters_ad_eligible"});

    ASSERT_TRUE(analytics->CompleteCheck(engine::AnalyticsStatus::Available));
    // The answer arrives on a different thread from the one that reads the flag, which is why the
    // flag is read through load().
    EXPECT_NE(analytics->answeredOn(), std::this_thread::get_id());
    EXPECT_TRUE(GameManager::isAvailableAnalytics.load());
    GameManager::LogPlayStage(4);
    GameManager::LogVideoSuccessSkinBooster(1);
    // Just the two events logged after the answer are here, so the earlier ones were dropped and
    // not queued for later.
    ASSERT_EQ(analytics->EventNames(), (std::vector<std::string>{"play_stage", "click_video_skin_booster"}));
    EXPECT_EQ(analytics->events()[0].parameters, (engine::AnalyticsService::Parameters{{"stage_id", 4}}));
    EXPECT_EQ(analytics->events()[1].parameters, (engine::AnalyticsService::Parameters{{"booster_skin_id", 1}}));
    // A later copy of the controller starts no second check.
    world.engine.LoadScene("GamePlay");
    world.RunFrames(2);
    EXPECT_EQ(analytics->checksStarted(), 1);
}

TEST_F(AdsVideoControllerTest, AFailedAnalyticsCheckKeepsEventsOffAndNamesTheStatus) {
    Start();
    // A check that completes with a bad status is still an answer; the flag has to stay false
    // after it.
    ASSERT_TRUE(analytics->CompleteCheck(engine::AnalyticsStatus::UnavailablePermission));
    EXPECT_FALSE(GameManager::isAvailableAnalytics.load());
    EXPECT_TRUE(engine::Log::Contains("UnavailablePermission"));
    GameManager::LogShowOfferBooster(2);
    EXPECT_TRUE(analytics->events().empty());
}

TEST_F(AdsVideoControllerTest, TheSocialSdkReportsActivationAndStopsGameTimeWhileTheGameIsCovered) {
    Start();
    ASSERT_EQ(social->inits, 1);
    // Activation waits for the SDK to finish initialising and is not reported when the request is
    // made.
    EXPECT_EQ(social->activations, 0);
    social->FinishInit(true);
    EXPECT_EQ(social->activations, 1);

    social->SetGameShown(false);
    EXPECT_EQ(world.engine.time().timeScale, 0.0f);
    double before = world.engine.time().time;
    // Frames still run here, but with a time scale of 0 they must not move game time.
    world.RunSeconds(2);
    EXPECT_DOUBLE_EQ(world.engine.time().time, before);
    social->SetGameShown(true);
    EXPECT_EQ(world.engine.time().timeScale, 1.0f);
}

TEST_F(AdsVideoControllerTest, AnAlreadyInitialisedSocialSdkIsOnlyToldOfTheActivation) {
    // Set before Start(), because the controller decides while starting whether to initialise or
    // just to activate.
    social->initialised = true;
    Start();
    EXPECT_EQ(social->inits, 0);
    EXPECT_EQ(social->activations, 1);
}

TEST_F(AdsVideoControllerTest, ASocialSdkThatFailsToInitialiseIsLoggedAndNotActivated) {
    Start();
    social->FinishInit(false);
    EXPECT_EQ(social->activations, 0);
    EXPECT_TRUE(engine::Log::Contains("social: failed to initialise the SDK"));
}
