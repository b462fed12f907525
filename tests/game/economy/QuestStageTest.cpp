/*
 * Checks the quest board, which turns the current stage's quest list into three rows of text, icon
 * and tick and publishes the row ids to the player. The fixture fills the static tables with one
 * stage of two rows, and Build wires the board to a player and to the on-screen icons. The first
 * draw happens while the board is created, so game numbers must be set before Build; a later
 * change shows after Settext.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/i18n/Localization.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/economy/QuestStage.h"
#include "game/economy/QuestStageTemplate.h"
#include "game/player/PlayerController.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {
class QuestStageTest : public ::testing::Test {
  protected:
    QuestStageTest() {
        DataGame::ClearTables();
        auto list = std::make_shared<DataQuestList>();
        list->listDataQuest = {{2, 10}, {103, 4}};
        DataGame::listDataQuest.push_back(list);
        testing_world::UseEnglish(w.engine, {{"General/Stage", "Stage"}});
    }
    ~QuestStageTest() override { DataGame::ClearTables(); }

    // A player and a board built together, as a map is.
    void Build() {
        // The player and the icon lists are filled in after the component exists but before the
        // scope closes. The board's first draw needs them, and it has already happened when Build
        // returns.
        engine::Engine::BuildScope scope(w.engine);
        player = w.engine.CreateObject("Player")->AddComponent<PlayerController>();
        // Values that are not in the quest list, so that a row the board failed to publish would
        // still read 7.
        player->idFruit = {7, 7, 7};
        board = QuestStageTemplate::Build(*w.engine.CreateObject("Board"));
        board->player = player;
        for (int i = 0; i < 5; ++i) board->spriteFruit.push_back({"crop" + std::to_string(i) + ".svg"});
        for (int i = 0; i < 5; ++i) board->spriteAnimal.push_back({"animal" + std::to_string(i) + ".svg"});
        for (int i = 0; i < 3; ++i)
            board->ImageFruitPos.emplace_back(w.engine.CreateObject("Icon")->AddComponent<engine::Image>());
    }

    testing_world::TestWorld w;
    PlayerController* player = nullptr;
    QuestStage* board = nullptr;
};

TEST_F(QuestStageTest, PublishesTheRowsAtCreationAndHidesTheUnusedOne) {
    GameManager::stage = 0;
    GameManager::numberQuest = {10, 1, 0};
    Build();
    // Published before any frame runs.
    EXPECT_EQ(player->idFruit, (std::array<int, 3>{2, 103, -1}));
    EXPECT_EQ(board->textStage->text, "Stage 1");
    EXPECT_EQ(board->textQuest[0]->text, "10 / 10");
    EXPECT_TRUE(board->checkQuest[0]->activeSelf());
    EXPECT_EQ(board->textQuest[1]->text, "1 / 4");
    EXPECT_FALSE(board->checkQuest[1]->activeSelf());
    EXPECT_EQ(board->textQuest[2]->text, "");
    EXPECT_FALSE(board->fruitPos[2]->activeSelf());
    EXPECT_FALSE(board->spriteQuest[2]->gameObject().activeSelf());
    EXPECT_FALSE(board->checkQuest[2]->activeSelf());
    EXPECT_EQ(board->spriteQuest[0]->sprite.image, "crop2.svg");
    // An animal id picks from the animal icons, on the board and on the screen.
    EXPECT_EQ(board->spriteQuest[1]->sprite.image, "animal3.svg");
    EXPECT_EQ(board->ImageFruitPos[1]->sprite, "animal3.svg");
}

// No counts are set before Build, so the first draw relies on the deliveries starting at zero.
TEST_F(QuestStageTest, RedrawsTheDeliveredAmounts) {
    Build();
    EXPECT_EQ(board->textQuest[0]->text, "0 / 10");
    EXPECT_FALSE(board->checkQuest[0]->activeSelf());
    GameManager::numberQuest = {4, 4, 0};
    board->Settext();
    // The same 4 delivered leaves the first row open, as it needs 10, and ticks the second, which
    // needs exactly 4.
    EXPECT_EQ(board->textQuest[0]->text, "4 / 10");
    EXPECT_EQ(board->textQuest[1]->text, "4 / 4");
    EXPECT_TRUE(board->checkQuest[1]->activeSelf());
}
}  // namespace
