#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/services/DesktopRatingPrompt.h"
#include "engine/services/DesktopSocialService.h"
#include "engine/services/ScriptedAdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSystem.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/rating/RatingPanel.h"
#include "game/rating/RatingPanelView.h"
#include "game/services/AdsVideoController.h"
#include "game/ui/PauseController.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {
class PauseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w.engine.SetService<engine::AdvertService>(ads);
        pause = PauseController::Build(*w.engine.CreateObject("Pause"));
        w.engine.RegisterScene("Loading", [](engine::Engine& e) { e.CreateObject("Bar"); });
        w.engine.RegisterScene(PauseController::kPlayScene, [](engine::Engine& e) { e.CreateObject("Field"); });
        w.engine.LoadSceneNow(PauseController::kPlayScene);
        w.RunFrames(1);
    }
    void Press(engine::Key key) {
        input->InjectKey(key, true);
        w.RunFrames(1);
        input->InjectKey(key, false);
        w.RunFrames(1);
    }
    // Game seconds that pass over `seconds` of frames.
    double GameSecondsOver(double seconds) {
        double before = w.engine.time().time;
        w.RunSeconds(seconds);
        return w.engine.time().time - before;
    }

    testing_world::TestWorld w;
    // Members are initialised in the order they are declared, so `w` has to stay above this line.
    engine::InputSystem* input = engine::InputSystem::Install(w.engine);
    std::shared_ptr<engine::ScriptedAdvertService> ads = std::make_shared<engine::ScriptedAdvertService>();
    PauseController* pause = nullptr;
};
}  // namespace

TEST_F(PauseTest, EscOrPStopsGameTimeUnderTheCardUntilTheNextKeyOrTap) {
    for (engine::Key key : {engine::Key::Escape, engine::Key::P}) {
        Press(key);
        ASSERT_TRUE(pause->paused());
        EXPECT_TRUE(pause->card->activeSelf());
        EXPECT_EQ(GameSecondsOver(1), 0);
        Press(engine::Key::Space);
        EXPECT_FALSE(pause->paused());
        EXPECT_FALSE(pause->card->activeSelf());
        EXPECT_EQ(w.engine.time().timeScale, 1);
        EXPECT_NEAR(GameSecondsOver(1), 1, 0.02);
    }
    // A tap on the card goes on too; a window losing focus pauses.
    w.engine.SendApplicationFocus(false);
    w.RunFrames(1);
    ASSERT_TRUE(pause->paused());
    float x = w.engine.screen().width / 2.0f, y = w.engine.screen().height / 2.0f;
    input->InjectPointer(engine::PointerPhase::Down, x, y);
    w.RunFrames(1);
    input->InjectPointer(engine::PointerPhase::Up, x, y);
    w.RunFrames(1);
    EXPECT_FALSE(pause->paused());
}

// Esc, P and the window losing focus each leave the run saved as it stood, not as the last stage win left it.
TEST_F(PauseTest, EveryWayOfPausingSavesTheGame) {
    int coins = 1000;
    auto pauseBy = [&](int how) {
        if (how == 2) {
            w.engine.SendApplicationFocus(false);
            w.RunFrames(1);
        } else {
            Press(how == 0 ? engine::Key::Escape : engine::Key::P);
        }
    };
    for (int how : {0, 1, 2}) {
        GameManager::totalCoin = ++coins;
        EXPECT_NE(w.store->GetInt("totalCoin"), coins);
        pauseBy(how);
        ASSERT_TRUE(pause->paused()) << how;
        EXPECT_EQ(w.store->GetInt("totalCoin"), coins) << how;
        Press(engine::Key::Space);
    }
    // A key that does not pause saves nothing.
    GameManager::totalCoin = ++coins;
    Press(engine::Key::Space);
    EXPECT_NE(w.store->GetInt("totalCoin"), coins);
}

TEST_F(PauseTest, OnlyPlayPauses) {
    w.engine.LoadSceneNow("Loading");
    Press(engine::Key::Escape);
    EXPECT_FALSE(pause->paused());
    EXPECT_NEAR(GameSecondsOver(1), 1, 0.02);
}

// A full-screen advert and the pause both stop game time; it runs again only once neither holds.
TEST_F(PauseTest, AnAdvertAndThePauseHoldTimeTogether) {
    engine::test::TempDir dir;
    engine::DesktopSocialService::Install(w.engine, dir / "social.jsonl");
    w.engine.CreateObject("Ads")->AddComponent<AdsVideoController>();
    w.RunFrames(1);
    ads->closeAtOnce = false;
    ads->SetReady(engine::AdFormat::Interstitial, true);
    ads->SetReady(engine::AdFormat::Rewarded, true);
    ads->ShowRewarded("unit", "R_Booster");
    EXPECT_EQ(GameSecondsOver(1), 0);
    // Paused under the advert, resumed while it still shows: still no time.
    Press(engine::Key::P);
    ASSERT_TRUE(pause->paused());
    Press(engine::Key::Space);
    ASSERT_FALSE(pause->paused());
    EXPECT_EQ(GameSecondsOver(1), 0);
    ads->FinishShowing();
    EXPECT_NEAR(GameSecondsOver(1), 1, 0.02);
    // The advert goes while the game is paused: time waits for the player.
    ads->ShowInterstitial("unit", "I_Gameplay");
    Press(engine::Key::Escape);
    ads->FinishShowing();
    EXPECT_EQ(GameSecondsOver(1), 0);
    Press(engine::Key::Space);
    EXPECT_NEAR(GameSecondsOver(1), 1, 0.02);
}

// While an overlay is up the keys move nothing: the held arrow key leaves the farmer where he is.
TEST(OverlayTest, AKeyHeldUnderTheRatingPromptLeavesTheFarmerStanding) {
    testing_world::TestWorld w;
    engine::test::TempDir dir;
    auto* input = engine::InputSystem::Install(w.engine);
    auto prompt = std::make_shared<engine::DesktopRatingPrompt>(engine::RatingSettings{}, dir / "rating.json",
                                                                std::make_shared<RatingPanelView>());
    testing_world::LoadGameplayAt(w, 0);
    auto* player = GameplayContext::CurrentPlayer();
    ASSERT_NE(player, nullptr);
    input->InjectKey(engine::Key::Right, true);
    float x0 = player->transform().position().x;
    w.RunSeconds(0.5);
    float x1 = player->transform().position().x;
    EXPECT_GT(x1, x0 + 0.5f);
    ASSERT_TRUE(prompt->Show([](engine::RatingAnswer) {}));
    w.RunFrames(2);
    float x2 = player->transform().position().x;
    w.RunSeconds(1);
    EXPECT_NEAR(player->transform().position().x, x2, 1e-3);
    for (auto* b : w.engine.FindAll<engine::Button>())
        if (b->gameObject().name() == "Later" && b->gameObject().GetComponentInParent<RatingPanel>()) b->onClick();
    w.RunSeconds(0.5);
    EXPECT_GT(player->transform().position().x, x2 + 0.5f);
    DataGame::ClearTables();
}
