/*
 * Ticks a real Engine frame by frame and checks what the desktop advert service tells its
 * listeners. The fixture installs the service, adds one listener to each of the two full-screen
 * formats and turns each callback into a short string, so a test can compare whole sequences of
 * events. The usual path is initialise, load, run past the load time, show, then run on before
 * closing; loading before initialising or showing before loading reports a failure instead.
 * Banners are checked through the objects they leave in the persistent scene and the inset they
 * put on the screen. The last test needs no engine and only reads settings from a JSON file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/DataError.h"
#include "engine/services/AdvertSettings.h"
#include "engine/services/DesktopAdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Eighty-six characters is a length that both the service and the settings loader accept.
const std::string kKey(86, 'k');
// Sixteen lowercase hex digits. The settings test shows that a capital digit is enough to have a
// unit refused.
const std::string kUnit = "0123456789abcdef";

class DesktopAdvertTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests stop the clock just short of these times and just past them, such as 2.9 and
        // 3.1 seconds for a load, so changing a number here means changing the Run calls too.
        ads = DesktopAdvertService::Install(e, {.loadSeconds = 3, .interstitialSeconds = 5, .rewardedSeconds = 15});
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            // The format is captured by value because the loop variable is gone by the time a
            // callback runs. The captured fixture pointer is good only while the test lives.
            AdvertListener l;
            l.loaded = [this, f](const AdInfo&) { events.push_back(Name(f) + "loaded"); };
            l.loadFailed = [this, f](const std::string&, const AdError& err) {
                events.push_back(Name(f) + "failed");
                lastError = err.message;
            };
            l.displayed = [this, f](const AdInfo&) { events.push_back(Name(f) + "displayed"); };
            l.hidden = [this, f](const AdInfo&) { events.push_back(Name(f) + "hidden"); };
            l.displayFailed = [this, f](const AdInfo&, const AdError&) { events.push_back(Name(f) + "displayFailed"); };
            l.rewardReceived = [this, f](const AdInfo&, const AdReward&) { events.push_back(Name(f) + "reward"); };
            ads->AddListener(f, l);
        }
    }
    static std::string Name(AdFormat f) { return f == AdFormat::Rewarded ? "rewarded " : "inter "; }
    // Turns seconds into whole frames: 2.9 becomes 174 and 0.2 becomes 12. Rounding, not
    // truncating, keeps a product that lands a hair under a whole number from losing a frame.
    void Run(double seconds) {
        for (long i = 0, n = std::lround(seconds * 60); i < n; ++i) e.Tick(1 / 60.f);
    }
    // Needs an initialised service, or the load fails. It leaves a "loaded" event behind, so
    // callers clear the list before they compare what follows.
    void LoadReady(AdFormat f) {
        f == AdFormat::Rewarded ? ads->LoadRewarded(kUnit) : ads->LoadInterstitial(kUnit);
        Run(3.1);
    }
    // Gives null when no advert is up; a finished advert's overlay is gone after the next tick.
    GameObject* Overlay() { return e.persistentScene().Find("Advert"); }

    // Declared first so that it is destroyed last, after the test's own share of the service.
    Engine e;
    std::shared_ptr<DesktopAdvertService> ads;
    std::vector<std::string> events;
    std::string lastError;
};

}  // namespace

TEST_F(DesktopAdvertTest, LoadsTakeAFewSecondsInRealTimeAndFailWithoutAValidKeyOrUnit) {
    EXPECT_EQ(e.GetService<AdvertService>(), ads.get());
    ads->LoadInterstitial(kUnit);
    Run(3.1);
    EXPECT_EQ(events, std::vector<std::string>{"inter failed"});
    EXPECT_EQ(lastError, "the SDK is not initialised");

    // A refused key is not final: a good one given afterwards still initialises the service.
    ads->Initialise("not a key");
    EXPECT_FALSE(ads->IsInitialised());
    ads->Initialise(kKey);
    ASSERT_TRUE(ads->IsInitialised());
    ads->LoadInterstitial("NOT-A-UNIT");
    Run(3.1);
    EXPECT_EQ(lastError, "no such advert unit");

    events.clear();
    e.SetTimeScale(0);  // a paused game still loads its adverts
    ads->LoadInterstitial(kUnit);
    // 174 frames of a sixtieth fall short of the 3 second load, and the 12 after them carry it to
    // 3.1.
    Run(2.9);
    EXPECT_FALSE(ads->IsInterstitialReady(kUnit));
    Run(0.2);
    EXPECT_TRUE(ads->IsInterstitialReady(kUnit));
    // Readiness is kept per format, even when both formats use the same unit id.
    EXPECT_FALSE(ads->IsRewardedReady(kUnit));
    EXPECT_EQ(events, std::vector<std::string>{"inter loaded"});
}

TEST_F(DesktopAdvertTest, OfflineLoadsFail) {
    // A second service on the same engine. The fixture's listeners belong to the first one, so
    // this one needs its own.
    auto offline = DesktopAdvertService::Install(e, {.offline = true});
    offline->Initialise(kKey);
    bool failed = false;
    AdvertListener l;
    l.loadFailed = [&](const std::string&, const AdError&) { failed = true; };
    offline->AddListener(AdFormat::Rewarded, l);
    offline->LoadRewarded(kUnit);
    Run(4);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(offline->IsRewardedReady(kUnit));
}

TEST_F(DesktopAdvertTest, InterstitialOverlayCountsDownBeforeItCanBeClosed) {
    ads->Initialise(kKey);
    // Nothing has been loaded, so the failure comes straight from the call, with no tick in
    // between.
    ads->ShowInterstitial(kUnit, "I_Gameplay");
    EXPECT_EQ(events, std::vector<std::string>{"inter displayFailed"});
    LoadReady(AdFormat::Interstitial);
    events.clear();
    ads->ShowInterstitial(kUnit, "I_Gameplay");
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(ads->IsInterstitialReady(kUnit));  // used up
    EXPECT_EQ(events, std::vector<std::string>{"inter displayed"});
    // Closing at 0 and again at 4.9 seconds has no effect, as the countdown is 5.
    ads->Close();
    Run(4.9);
    ads->Close();
    EXPECT_TRUE(ads->IsShowing());
    Run(0.2);
    EXPECT_TRUE(ads->CanClose());
    // Relies on the close button being the overlay's last child; adding anything after it breaks
    // this lookup.
    Button* close = Overlay()->transform().children().back()->gameObject().GetComponent<Button>();
    ASSERT_NE(close, nullptr);
    close->Click();
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_EQ(events.back(), "inter hidden");
    // The service stops showing as soon as the button is clicked, but the overlay object is only
    // expected to be gone after one more tick.
    e.Tick(1 / 60.f);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(DesktopAdvertTest, RewardedPaysOnlyWhenWatchedToTheEnd) {
    ads->Initialise(kKey);
    LoadReady(AdFormat::Rewarded);
    events.clear();
    ads->ShowRewarded(kUnit, "R_Bonus_Gem");
    // Ten of the fifteen seconds. Unlike the interstitial, a rewarded advert can be closed before
    // its time is up, at the price of the reward.
    Run(10);
    ads->Close();  // closed early: no reward
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded displayed", "rewarded hidden"}));

    LoadReady(AdFormat::Rewarded);
    events.clear();
    ads->ShowRewarded(kUnit, "R_Bonus_Gem");
    // Still a tenth of a second short of the reward; the next run ends at 24.9, well past it.
    Run(14.9);
    EXPECT_EQ(events, std::vector<std::string>{"rewarded displayed"});
    Run(10);  // the reward comes once, however long the player stays
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded displayed", "rewarded reward"}));
    ads->Close();
    EXPECT_EQ(events.back(), "rewarded hidden");
}

TEST_F(DesktopAdvertTest, BannerShowsAndHidesAtTheBottom) {
    // Creating a banner does not show it, and neither call needs the service to be initialised.
    ads->CreateBanner(kUnit, BannerPosition::BottomCenter);
    ads->SetBannerBackgroundColor(kUnit, Color{0, 0, 0, 0});
    EXPECT_FALSE(ads->IsBannerShown());
    ads->ShowBanner(kUnit);
    EXPECT_TRUE(ads->IsBannerShown());
    ASSERT_NE(e.persistentScene().Find("Advert Banner"), nullptr);
    ads->HideBanner(kUnit);
    EXPECT_FALSE(ads->IsBannerShown());
    // Hiding switches the object off but keeps it in the scene, where Find still returns it.
    EXPECT_FALSE(e.persistentScene().Find("Advert Banner")->activeSelf());
}

TEST_F(DesktopAdvertTest, TheShownBannerKeepsItsStripAsTheScreensBottomInsetAtEverySize) {
    GameObject* gameCanvas = e.CreateObject("Game");
    auto* game = gameCanvas->AddComponent<Canvas>();
    ads->CreateBanner(kUnit, BannerPosition::BottomCenter);
    ads->ShowBanner(kUnit);
    e.screen().width = 1080;
    e.screen().height = 1920;
    Run(0.1);
    EXPECT_EQ(e.screen().bottomInset, 150);
    e.screen().width = 540;
    e.screen().height = 960;
    Run(0.1);
    // The strip scales with the screen: 150 at 1080 x 1920 is 75 at half that size, which puts the
    // bottom of the game's canvas at 960 - 75 = 885.
    EXPECT_EQ(e.screen().bottomInset, 75);
    // The game's canvas ends on the strip; the advert's own canvases cover the whole screen.
    EXPECT_NEAR(game->CanvasToScreen().Apply({0, 0}).y, 885, 0.01);
    auto* banner = e.persistentScene().Find("Advert Banner")->GetComponent<Canvas>();
    EXPECT_NEAR(banner->CanvasToScreen().Apply({0, 0}).y, 960, 0.01);
    ads->HideBanner(kUnit);
    // Hiding gives the strip back at once, without waiting for a frame.
    EXPECT_EQ(e.screen().bottomInset, 0);
    EXPECT_NEAR(game->CanvasToScreen().Apply({0, 0}).y, 960, 0.01);

    // A banner at the top keeps nothing at the bottom.
    ads->CreateBanner(kUnit, BannerPosition::TopCenter);
    ads->ShowBanner(kUnit);
    EXPECT_EQ(e.screen().bottomInset, 0);
}

TEST(AdvertSettings, LoadsTheKeyAndUnitsAndNamesABadField) {
    test::TempDir dir;
    // Only the key and the banner unit vary; the other two units stay valid, so an error can come
    // only from the field under test.
    auto write = [&](const std::string& key, const std::string& banner) {
        std::ofstream(dir / "adverts.json") << R"({"sdkKey": ")" << key << R"(", "interstitial": "00000000000000a1",)"
                                            << R"( "rewarded": "00000000000000b2", "banner": ")" << banner << "\"}";
        return dir / "adverts.json";
    };
    AdvertSettings s = AdvertSettings::Load(write(kKey, "00000000000000c3"));
    EXPECT_EQ(s.sdkKey, kKey);
    EXPECT_EQ(s.interstitialUnitId, "00000000000000a1");
    EXPECT_EQ(s.rewardedUnitId, "00000000000000b2");
    EXPECT_EQ(s.bannerUnitId, "00000000000000c3");
    try {
        AdvertSettings::Load(write(kKey, "00000000000000C3"));
        // Reached only if the bad unit was accepted, since Load should have thrown.
        FAIL();
    } catch (const DataError& err) {
        EXPECT_NE(std::string(err.what()).find("banner"), std::string::npos);
    }
    // Dropping one character and adding "!" keeps the length at 86, so it is the character that is
    // refused, not the length.
    EXPECT_THROW(AdvertSettings::Load(write(kKey.substr(1) + "!", "00000000000000c3")), DataError);
}
