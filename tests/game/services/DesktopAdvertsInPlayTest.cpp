/*
 * Runs the real gameplay scene with the desktop advert service on a 540 by 960 screen. It checks
 * that the banner strip takes space and presses away from the game, and that game time stops under
 * an interstitial or an application pause. The fixture's constructor installs the services, sets
 * the unit ids, creates the controller and then loads gameplay, so each test begins with the
 * banner already up. Tests measure the joystick in screen coordinates and inject presses to see
 * what receives them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/services/DesktopAdvertService.h"
#include "engine/services/DesktopSocialService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/player/CameraFollow.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/services/AdsVideoController.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using game::AdsVideoController;
using game::GameManager;
using game::TutorialStep;

namespace {

// The gameplay scene of a phone-sized screen with the desktop's banner up.
class DesktopAdvertsInPlay : public ::testing::Test {
  protected:
    DesktopAdvertsInPlay() {
        w.engine.screen() = {540, 960};
        input = engine::InputSystem::Install(w.engine);
        ads = engine::DesktopAdvertService::Install(w.engine);
        ads->Initialise(std::string(86, 'k'));
        social = engine::DesktopSocialService::Install(w.engine, dir / "social.jsonl");
        // Set before the controller is created, since it uses the ids for its banner and its first
        // loads.
        AdsVideoController::adUnitId = "00000000000000a1";
        AdsVideoController::adRewardUnitId = "00000000000000a2";
        AdsVideoController::bannerAdUnitId = "00000000000000a3";
        w.engine.CreateObject("AdsVideoController")->AddComponent<AdsVideoController>();
        testing_world::LoadGameplayAt(w, 0);
    }
    // Maps two opposite corners from the canvas to the screen. The minimum and the absolute values
    // keep the rectangle upright with a positive size, even if the mapping flips an axis.
    engine::Rect StickOnScreen() {
        auto* stick = w.engine.FindFirst<engine::Joystick>();
        engine::Rect r = stick->GetComponent<engine::RectTransform>()->CanvasRect();
        auto* canvas = stick->gameObject().GetComponentInParent<engine::Canvas>();
        engine::Vec2 a = canvas->CanvasToScreen().Apply({r.x, r.y});
        engine::Vec2 b = canvas->CanvasToScreen().Apply({r.x + r.w, r.y + r.h});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    engine::InputSystem::PressTarget Press(float x, float y) {
        input->InjectPointer(engine::PointerPhase::Down, x, y);
        w.RunFrames(1);
        // Read after the frame that handles the press and before the release, which gets its own
        // frame so that no pointer is still down at the next call.
        auto target = input->lastPressTarget();
        input->InjectPointer(engine::PointerPhase::Up, x, y);
        w.RunFrames(1);
        return target;
    }

    // Declared first, so it is destroyed last: the folder outlives the world and the social
    // service that was given a file in it.
    engine::test::TempDir dir;
    testing_world::TestWorld w;
    engine::InputSystem* input = nullptr;
    std::shared_ptr<engine::DesktopAdvertService> ads;
    std::shared_ptr<engine::DesktopSocialService> social;
};

}  // namespace

TEST_F(DesktopAdvertsInPlay, ThePlayAreaAndTheJoystickEndAboveTheBanner) {
    ASSERT_TRUE(ads->IsBannerShown());
    // The strip takes the lowest 75 pixels, so the play area ends at 885. Screen y grows
    // downwards.
    const int top = 960 - 75;
    EXPECT_EQ(w.engine.screen().bottomInset, 75);
    engine::Rect stick = StickOnScreen();
    EXPECT_NEAR(stick.y + stick.h, top, 1);
    // Together with the check above, this means the stick's area covers the full height from 0 to
    // 885, not just a corner.
    EXPECT_NEAR(stick.y, 0, 1);

    // The camera centres the player in the view above the strip (once it has shown a new game's
    // first field).
    w.RunSeconds(game::CameraFollow::kPreviewSeconds + 3);
    auto* player = w.engine.FindFirst<game::PlayerController>();
    ASSERT_NE(player, nullptr);
    engine::Vec2 at = engine::Camera::Main(w.engine)->WorldToScreen(player->transform().position());
    EXPECT_LT(at.y, top);

    EXPECT_EQ(Press(270, 930), engine::InputSystem::PressTarget::Blocked);  // the strip takes it
    // 700 lies above the edge at 885 and 930 below it, so the two presses fall on either side of
    // the strip.
    EXPECT_EQ(Press(270, 700), engine::InputSystem::PressTarget::Joystick);
}

TEST_F(DesktopAdvertsInPlay, WithoutTheBannerThePlayAreaReachesTheBottomAgain) {
    ads->HideBanner(AdsVideoController::bannerAdUnitId);
    // The inset and the layout are checked after a frame has run with the banner hidden.
    w.RunFrames(1);
    EXPECT_EQ(w.engine.screen().bottomInset, 0);
    engine::Rect stick = StickOnScreen();
    EXPECT_NEAR(stick.y + stick.h, 960, 1);
    // The same point the banner blocked while it was up now reaches the joystick.
    EXPECT_EQ(Press(270, 930), engine::InputSystem::PressTarget::Joystick);
}

TEST_F(DesktopAdvertsInPlay, TheGameStandsStillWhileAnInterstitialCoversItOrTheWindowIsMinimised) {
    w.RunSeconds(3.5);  // the adverts load
    ASSERT_TRUE(ads->IsInterstitialReady(AdsVideoController::adUnitId));
    // Together with the time below this clears the pacing rules, so that ShowAdsFull is not held
    // back.
    GameManager::tutorial = TutorialStep::kDone;
    GameManager::timeAds = AdsVideoController::kMinSecondsBetween;
    ASSERT_TRUE(AdsVideoController::ShowAdsFull("I_Gameplay"));
    ASSERT_TRUE(ads->IsShowing());
    EXPECT_EQ(w.engine.time().timeScale, 0.0f);
    double gameTime = w.engine.time().time;
    w.RunSeconds(5.1);  // the advert's own countdown runs on real time
    EXPECT_DOUBLE_EQ(w.engine.time().time, gameTime);
    ads->Close();
    // Closing restores the time scale at once; no frame runs in between.
    EXPECT_EQ(w.engine.time().timeScale, 1.0f);

    w.engine.SendApplicationPause(true);
    EXPECT_EQ(w.engine.time().timeScale, 0.0f);
    w.engine.SendApplicationPause(false);
    EXPECT_EQ(w.engine.time().timeScale, 1.0f);
}
