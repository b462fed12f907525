/*
 * Checks that the desktop social service writes app activations to a JSON lines file and tells the
 * game when it is hidden or shown. The fixture pairs it with a scripted advert service on one
 * engine, so that adverts and application pauses can be raised by hand. Each message to the game
 * lands in a list of booleans, where false means hidden.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/DesktopSocialService.h"
#include "engine/services/ScriptedAdvertService.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

class DesktopSocialTest : public ::testing::Test {
  protected:
    void SetUp() override {
        e.SetService<AdvertService>(ads);
        social = DesktopSocialService::Install(e, dir / "social.jsonl", [] { return 5; });
        social->Init([this] { ++initialised; }, [this](bool shown) { told.push_back(shown); });
        ads->Initialise(std::string(86, 'k'));
        // Keeps a shown advert up until FinishShowing is called, which gives the test time to
        // pause the app underneath it.
        ads->closeAtOnce = false;
    }

    test::TempDir dir;
    Engine e;
    std::shared_ptr<ScriptedAdvertService> ads = std::make_shared<ScriptedAdvertService>();
    std::shared_ptr<DesktopSocialService> social;
    int initialised = 0;
    std::vector<bool> told;
};

}  // namespace

TEST_F(DesktopSocialTest, InitialisesAtOnceAndWritesOneLinePerActivation) {
    EXPECT_EQ(e.GetService<SocialService>(), social.get());
    EXPECT_TRUE(social->IsInitialised());
    EXPECT_EQ(initialised, 1);
    social->ActivateApp();
    social->ActivateApp();
    std::ifstream in(dir / "social.jsonl");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // The fixture's clock is fixed at 5, so both activations give the same line.
    EXPECT_EQ(lines, (std::vector<std::string>(2, R"({"event":"activate_app","timeMs":5})")));
}

TEST_F(DesktopSocialTest, TheGameIsHiddenWhileAnAdvertCoversItOrTheAppIsPausedAndShownWhenNeitherHolds) {
    ads->SetReady(AdFormat::Interstitial, true);
    ads->ShowInterstitial("unit", "I_Gameplay");
    EXPECT_EQ(told, std::vector<bool>{false});
    // The pause ends while the advert is still up, so the game stays hidden and only the end of
    // the advert brings it back.
    e.SendApplicationPause(true);  // minimised with the advert up: still hidden, nothing new to say
    e.SendApplicationPause(false);
    EXPECT_EQ(told, std::vector<bool>{false});
    ads->FinishShowing();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));

    // With no advert up, a pause alone hides the game, adding one more false and true.
    e.SendApplicationPause(true);
    e.SendApplicationPause(false);
    EXPECT_EQ(told, (std::vector<bool>{false, true, false, true}));

    // A rewarded advert that cannot be shown never covered anything.
    ads->SetReady(AdFormat::Rewarded, false);
    ads->ShowRewarded("unit", "R_Bonus_Gem");
    EXPECT_EQ(told.size(), 4u);
    EXPECT_TRUE(social->gameShown());
}
