// The bot logs each sale of the player's load, at the stall or to the selling farmer, with the
// pieces sold and the coins the sale credits; a hand-over at the quest board is no sale.

#include <gtest/gtest.h>

#include <cstdio>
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
#include "tests/game/player/EconomyFixture.h"
#include "tests/support/GameScenes.h"

using namespace game;

namespace {

class PlayerBotSkillTest : public player_test::EconomyFixture {
  protected:
    void SetUp() override {
        // Stage 0 asks for 20 of crop 0 and 4 of animal 100.
        Quests({{0, 20}, {100, 4}});
        SpawnTrader();
        Bot::Install(w.engine);
        engine::InputSystem::Install(w.engine);
        w.RunFrames(1);
    }

    static std::vector<std::string> Sales() {
        std::vector<std::string> out;
        for (const std::string& line : engine::Log::Lines())
            if (line.rfind("bot: sold ", 0) == 0 && line.find(" produce ") != std::string::npos) out.push_back(line);
        return out;
    }

    // Carries the load for a frame, as a harvest leaves it, then touches the area.
    void CarryAndTouch(std::vector<int> load, int points, engine::GameObject* area) {
        GameManager::totalFruit = std::move(load);
        GameManager::totalPointFruit = points;
        w.RunFrames(1);
        engine::Log::Clear();
        Touch(area);
    }
};

TEST_F(PlayerBotSkillTest, EachSaleIsLoggedWithThePiecesSoldAndTheCoinsItCredits) {
    struct Case {
        int crops, animals;
        bool boost;
    };
    for (const Case& c : {Case{10, 4, true}, Case{10, 4, false}, Case{1, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.crops) + " crops, " + std::to_string(c.animals) + " animals");
        GameManager::totalCoin = 1000;
        GameManager::isIncreaseCoin = c.boost;
        player().percentCoinIncrease = 20;
        engine::GameObject* sell = Area("Sell");
        CarryAndTouch({c.crops, c.animals, 0}, c.crops + 5 * c.animals, sell);
        const double soldAt = w.engine.time().unscaledTime;
        w.RunSeconds(3);
        const int credited = GameManager::totalCoin - 1000;
        ASSERT_GT(credited, 0);
        char expected[96];
        std::snprintf(expected, sizeof expected, "bot: sold %d produce for %d coins at %.1f s", c.crops + c.animals,
                      credited, soldAt);
        EXPECT_EQ(Sales(), std::vector<std::string>{expected});
        w.engine.Destroy(sell);
    }
}

TEST_F(PlayerBotSkillTest, AHandOverAtTheBoardIsNoSaleEvenWhenItTakesTheWholeLoad) {
    GameManager::numberQuest = {0, 0, 0};
    CarryAndTouch({5, 2, 0}, 15, Area("Quest"));
    w.RunSeconds(2);
    ASSERT_EQ(GameManager::totalFruit, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(GameManager::numberQuest, (std::vector<int>{5, 2, 0}));
    EXPECT_TRUE(Sales().empty());
}

// A hand-over happens on entering the board's area: a load picked up while the player already
// stands in it (the area touched with nothing to give) is handed over once the bot steps out and
// back in.
TEST(PlayerBotSkillBoard, ALoadCarriedWhileStandingInTheBoardsAreaIsStillDelivered) {
    testing_world::TestWorld w;
    testing_world::PrepareGameplayScreen(w);
    GameManager::tutorial = TutorialStep::kDone;
    GameManager::stage = 1;
    Bot::Install(w.engine);
    engine::InputSystem::Install(w.engine);
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    PlayerController* player = GameplayContext::CurrentPlayer();
    engine::GameObject* board = nullptr;
    for (auto& o : w.engine.activeScene().objects())
        if (o->CompareTag("Quest") && o->activeInHierarchy()) board = o.get();
    ASSERT_TRUE(player && board);
    player->transform().SetPosition(board->transform().position());
    w.RunFrames(2);
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    ASSERT_FALSE(rows.empty());
    GameManager::totalPointFruit = 0;
    for (size_t i = 0; i < rows.size() && i < GameManager::totalFruit.size(); ++i) {
        GameManager::totalFruit[i] = rows[i].amountRequired - GameManager::numberQuest[i];
        GameManager::totalPointFruit += GameManager::totalFruit[i];
    }
    const std::vector<int> delivered = GameManager::numberQuest;
    w.RunSeconds(8);
    EXPECT_NE(GameManager::numberQuest, delivered);
    DataGame::ClearTables();
}

// What the board leaves of the last delivery is sold at the stall before the walk out, not carried
// out of the stage unsold.
TEST(PlayerBotSkillBoard, TheLoadLeftOnceTheExitShowsIsSoldBeforeTheWalkOut) {
    testing_world::TestWorld w;
    testing_world::PrepareGameplayScreen(w);
    GameManager::tutorial = TutorialStep::kDone;
    GameManager::stage = 1;
    Bot::Install(w.engine);
    engine::InputSystem::Install(w.engine);
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    PlayerController* player = GameplayContext::CurrentPlayer();
    ASSERT_TRUE(player);
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    ASSERT_FALSE(rows.empty());
    // Every row but the first delivered; the load covers the first with three to spare.
    GameManager::totalPointFruit = 0;
    for (size_t i = 0; i < rows.size() && i < GameManager::numberQuest.size(); ++i)
        GameManager::numberQuest[i] = i == 0 ? 0 : rows[i].amountRequired;
    GameManager::totalFruit[0] = rows[0].amountRequired + 3;
    GameManager::totalPointFruit = GameManager::totalFruit[0];
    engine::Log::Clear();
    bool sold = false, exitSeen = false;
    for (int i = 0; i < 60 * 40 && !sold && GameManager::stage == 1; ++i) {
        w.RunFrames(1);
        auto* context = GameplayContext::Current();
        if (context && context->exit.Get() && context->exit->activeInHierarchy()) exitSeen = true;
        for (const std::string& line : engine::Log::Lines())
            if (exitSeen && line.rfind("bot: sold 3 produce", 0) == 0) sold = true;
    }
    EXPECT_TRUE(exitSeen);
    EXPECT_TRUE(sold);
    EXPECT_EQ(GameManager::stage, 1);
    DataGame::ClearTables();
}

}  // namespace
