// Walking across the stall sells the whole load: with produce the board still wants, the bot's walk
// to the board goes round it, and the load is delivered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputSystem.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/tools/Bot.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {

int Sales() {
    int n = 0;
    for (const std::string& line : engine::Log::Lines()) n += line.rfind("bot: sold ", 0) == 0;
    return n;
}

}  // namespace

TEST(BotStallRoute, TheWalkToTheBoardWithALoadItWantsGoesRoundTheStall) {
    testing_world::TestWorld w;
    testing_world::PrepareGameplayScreen(w);
    GameManager::tutorial = TutorialStep::kDone;
    Bot::Install(w.engine);
    engine::InputSystem::Install(w.engine);
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    PlayerController* player = GameplayContext::CurrentPlayer();
    ASSERT_NE(player, nullptr);
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    ASSERT_GE(rows.size(), 2u);
    engine::GameObject *stall = nullptr, *board = nullptr;
    for (auto& o : w.engine.activeScene().objects()) {
        if (o->CompareTag("Sell")) stall = o.get();
        if (o->CompareTag("Quest")) board = o.get();
    }
    ASSERT_TRUE(stall && board);
    // The stall halfway along the straight way from the player to the board.
    const engine::Vec2 from = player->transform().position().xy(), to = board->transform().position().xy();
    ASSERT_GT((to - from).Length(), 8.0f);
    const engine::Vec2 half = from + (to - from) * 0.5f;
    stall->transform().SetPosition({half.x, half.y, 0});
    // All the first row still wants, and the other rows done: off to the board.
    GameManager::numberQuest = {0, rows[1].amountRequired, rows.size() > 2 ? rows[2].amountRequired : 0};
    GameManager::totalFruit = {rows[0].amountRequired, 0, 0};
    engine::Log::Clear();
    const int stage = GameManager::stage;
    bool delivered = false;
    for (int second = 0; second < 20 && !delivered; ++second) {
        w.RunSeconds(1);
        // The board took it all (and the stage may be won at once).
        delivered = GameManager::stage > stage || GameManager::numberQuest[0] == rows[0].amountRequired;
    }
    EXPECT_TRUE(delivered);
    EXPECT_EQ(Sales(), 0);
    DataGame::ClearTables();
}
