#include <gtest/gtest.h>

#include <climits>

#include "engine/core/GameObject.h"
#include "game/core/EventManager.h"
#include "game/economy/QuestStage.h"
#include "game/economy/QuestStageTemplate.h"
#include "game/player/ArrowDirection.h"
#include "game/player/TutorialStep.h"
#include "tests/game/player/EconomyFixture.h"

using namespace game;
using player_test::PieceCount;

namespace {
// Stage 0 asks for 20 of crop 0 and 4 of animal 100; the board stands away from the player.
class PlayerDeliveryTest : public player_test::EconomyFixture {
  protected:
    void SetUp() override {
        Quests({{0, 20}, {100, 4}});
        Quests({{0, 5}});
        SpawnTrader();
        {
            engine::Engine::BuildScope scope(w.engine);
            board = Area("Quest");
            stage = QuestStageTemplate::Build(*board);
            stage->player = &player();
            exit = w.engine.CreateObject("Exit");
            closed = w.engine.CreateObject("Closed");
        }
        w.RunFrames(1);
        exit->SetActive(false);
        context->board = stage;
        context->exit = exit;
        context->exitClosed = closed;
    }
    std::string Row(int i) { return stage->textQuest[i]->text; }
    bool Tick(int i) { return stage->checkQuest[i]->activeSelf(); }

    engine::GameObject* board = nullptr;
    engine::GameObject* exit = nullptr;
    engine::GameObject* closed = nullptr;
    QuestStage* stage = nullptr;
};

TEST_F(PlayerDeliveryTest, DeliversWhatEachRowNeedsAndKeepsTheSurplus) {
    GameManager::numberQuest = {5, 4, 0};
    GameManager::totalFruit = {30, 3, 0};
    GameManager::totalPointFruit = 45;
    // Draws the counts set above, so the board reads 5 of 20 before anything is delivered.
    stage->Settext();
    Touch(board);
    EXPECT_EQ(GameManager::numberQuest, (std::vector<int>{20, 4, 0}));
    // The complete animal row takes nothing; its produce stays to be sold.
    EXPECT_EQ(GameManager::totalFruit, (std::vector<int>{15, 3, 0}));
    // The load is worked out again from what is left: a crop weighs 1 and an animal product 5, so
    // 15 + 15 = 30.
    EXPECT_EQ(GameManager::totalPointFruit, 15 + 3 * 5);
    EXPECT_EQ(PieceCount::fruit, 8);
    EXPECT_EQ(PieceCount::animal, 0);
    // Counted at once, drawn when the first piece lands.
    EXPECT_EQ(Row(0), "5 / 20");
    w.RunSeconds(1.2);
    EXPECT_EQ(Row(0), "20 / 20");
    EXPECT_TRUE(Tick(0));
    EXPECT_EQ(AdsChecks(), 1);
}

// Each visit to the board tells the scene (the quest farmer's sign redraws from it), once the
// counts are final.
TEST_F(PlayerDeliveryTest, EachVisitToTheBoardRaisesTheDeliveryQuestEventAfterCounting) {
    w.engine.CreateObject("Events")->AddComponent<EventManager>();
    std::vector<int> heard;
    int listener = 0;
    EventManager::RegisterListener("DeliveryQuest",
                                   EventManager::Listener(&listener, "Count", [&heard](const EventParam&) {
                                       heard.push_back(GameManager::numberQuest[0]);
                                   }));
    GameManager::totalFruit = {3, 0, 0};
    Touch(board);
    EXPECT_EQ(heard, (std::vector<int>{3}));
    // With nothing carried it is still a visit.
    Touch(board);
    EXPECT_EQ(heard, (std::vector<int>{3, 3}));
    EventManager::RemoveListener("DeliveryQuest", EventManager::Listener(&listener, "Count", nullptr));
}

// Carried loads from a store near the int limit complete their rows and keep the exact surplus.
TEST_F(PlayerDeliveryTest, LoadsNearTheIntLimitCompleteTheirRowsAndKeepTheSurplus) {
    GameManager::numberQuest = {5, 0, 0};
    GameManager::totalFruit = {INT_MAX, INT_MAX, 0};
    Touch(board);
    EXPECT_EQ(GameManager::numberQuest, (std::vector<int>{20, 4, 0}));
    EXPECT_EQ(GameManager::totalFruit, (std::vector<int>{INT_MAX - 15, INT_MAX - 4, 0}));
    EXPECT_EQ(GameManager::totalPointFruit, INT_MAX);
}

TEST_F(PlayerDeliveryTest, NothingNeededFliesNothingButStillRecomputesTheLoad) {
    GameManager::numberQuest = {20, 0, 0};
    GameManager::totalFruit = {7, 0, 0};
    // 99 is wrong on purpose. The touch must replace it with 7, the weight of the seven crops
    // still carried, and so clear the full flag.
    GameManager::totalPointFruit = 99;
    player().isFull = true;
    Touch(board);
    EXPECT_EQ(GameManager::totalFruit[0], 7);
    EXPECT_EQ(GameManager::totalPointFruit, 7);
    EXPECT_FALSE(player().isFull);
    EXPECT_EQ(PieceCount::fruit, 0);
    // A load still at the capacity keeps the storage full.
    GameManager::totalFruit = {120, 0, 0};
    player().isFull = true;
    Touch(board);
    EXPECT_EQ(GameManager::totalPointFruit, 120);
    EXPECT_TRUE(player().isFull);
}

TEST_F(PlayerDeliveryTest, TheLastRowOpensTheExitAndAtStageZeroAsksForARating) {
    GameManager::numberQuest = {20, 1, 0};
    GameManager::totalFruit = {0, 3, 0};
    Touch(board);
    EXPECT_TRUE(exit->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(player().arrowDirection->gameObject().activeSelf());
    EXPECT_EQ(player().arrowDirection->place, TutorialStep::kArrowExit);
    EXPECT_EQ(prompt->shown, 1);
}

TEST_F(PlayerDeliveryTest, LaterStagesOpenTheExitWithoutTheRatingPrompt) {
    GameManager::stage = 1;
    stage->Settext();
    GameManager::totalFruit = {9, 0, 0};
    Touch(board);
    EXPECT_EQ(GameManager::numberQuest[0], 5);
    // Five of the nine crops close the only row, and four stay with the player.
    EXPECT_EQ(GameManager::totalFruit[0], 4);
    EXPECT_TRUE(exit->activeSelf());
    EXPECT_EQ(prompt->shown, 0);
}

TEST_F(PlayerDeliveryTest, AnOpenRowKeepsTheExitClosed) {
    // The animal row gets its 4, but 19 of 20 crops leaves the other row one short.
    GameManager::totalFruit = {19, 4, 0};
    Touch(board);
    EXPECT_FALSE(exit->activeSelf());
    EXPECT_TRUE(closed->activeSelf());
}

struct TutorialCase {
    int before;
    const char* tag;
    int carried;
    int after;
};

// The sale step ends with a sale: walking in with nothing carried leaves it waiting.
TEST_F(PlayerDeliveryTest, TutorialStepsMoveOnlyAtTheirOwnArea) {
    const TutorialCase cases[] = {{1, "Quest", 3, 2}, {2, "Sell", 3, 3},  {2, "Sell", 0, 2}, {2, "Quest", 3, 2},
                                  {1, "Sell", 3, 1},  {0, "Quest", 3, 0}, {3, "Sell", 3, 3}};
    for (const TutorialCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at step " + std::to_string(c.before) + " carrying " +
                     std::to_string(c.carried));
        GameManager::tutorial = c.before;
        GameManager::numberQuest = {0, 0, 0};
        GameManager::totalFruit = {c.carried, 0, 0};
        engine::GameObject* area = std::string(c.tag) == "Quest" ? board : Area(c.tag);
        Touch(area);
        EXPECT_EQ(GameManager::tutorial, c.after);
        w.RunSeconds(2.6);  // past the sell area's guard
    }
}
}  // namespace
