/*
 * Loads the gameplay scene once, then takes the board and the placard in turn: the player is
 * placed so that the sign comes under the first counter, the fade is checked, and the player goes
 * back to the spawn point for the return to full alpha. The test moves only the player and counts
 * on the camera having followed within two frames.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/QuestStage.h"
#include "game/player/PlayerController.h"
#include "game/ui/QuestCounters.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace game;

// The produce counters in the screen's corner fade while the quest board or the quest farmer's
// placard is under them, and come back once it is not.
TEST(QuestCountersTest, FadeOverTheBoardAndTheQuestFarmersPlacard) {
    testing_world::TestWorld w;
    GameManager::tutorial = 3;
    testing_world::PrepareGameplayScreen(w);
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    auto* context = GameplayContext::Current();
    auto* counters = w.engine.FindFirst<QuestCounters>();
    auto* camera = engine::Camera::Main(w.engine);
    FarmerQuest* courier = w.engine.FindFirst<FarmerQuest>();
    // A missing object ends the test here, before the lines below dereference it.
    ASSERT_TRUE(context && counters && camera && courier && context->board);
    PlayerController& player = *context->player.Get();
    // The first counter's middle, as a world point's offset from the camera.
    auto* first = counters->slots[0].root->GetComponent<engine::RectTransform>();
    auto* canvas = counters->gameObject().GetComponentInParent<engine::Canvas>();
    engine::Rect r = first->CanvasRect();
    engine::Vec2 screen = canvas->CanvasToScreen().Apply({r.x + r.w / 2, r.y + r.h / 2});
    // Taking the camera's position away leaves an offset that holds wherever the camera goes, as
    // long as its zoom stays the same.
    engine::Vec3 under = camera->ScreenToWorld(screen) - camera->transform().position();
    auto* pill = counters->slots[0].root->GetComponent<engine::Image>();
    struct Case {
        const engine::SpriteRenderer* sign;
        const char* name;
    };
    const Case cases[] = {
        {context->board->gameObject().GetComponentInChildren<engine::SpriteRenderer>(), "board"},
        {courier->skeletonFarmer->gameObject().GetComponentInChildren<engine::SpriteRenderer>(), "placard"}};
    for (const Case& c : cases) {
        ASSERT_NE(c.sign, nullptr) << c.name;
        engine::Vec3 at = c.sign->transform().position();
        // With the counter at (-2, 4) from the camera and the sign at (10, 3), the player goes to
        // (12, -1); a camera centred there has the sign at (-2, 4), under the counter.
        player.transform().SetPosition({at.x - under.x, at.y - under.y, 0});
        w.RunFrames(2);
        EXPECT_TRUE(counters->faded()) << c.name;
        // The exact comparison means the fade has to be complete after two frames, not still on
        // its way.
        EXPECT_EQ(pill->color.a, QuestCounters::kFadedAlpha) << c.name;
        EXPECT_EQ(counters->slots[0].icon->color.a, QuestCounters::kFadedAlpha) << c.name;
        // Leaving the sign also resets the counters, so the placard's fade cannot be one left over
        // from the board.
        player.transform().SetPosition(context->spawn->position());
        w.RunFrames(2);
        EXPECT_FALSE(counters->faded()) << c.name;
        EXPECT_EQ(pill->color.a, 1) << c.name;
    }
    // The tables are static and outlive this test's world, so they are emptied for the next test.
    DataGame::ClearTables();
}
