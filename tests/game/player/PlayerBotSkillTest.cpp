// The bot logs each sale of the player's load, at the stall or to the selling farmer, with the
// pieces sold and the coins the sale credits; a hand-over at the quest board is no sale.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/InputSystem.h"
#include "game/core/GameManager.h"
#include "game/tools/Bot.h"
#include "tests/game/player/EconomyFixture.h"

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

}  // namespace
