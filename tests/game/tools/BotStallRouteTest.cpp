// Walking across the stall sells the whole load: with produce the board still wants, the bot's
// walks past it go round, and the load arrives where it was going.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputSystem.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/harvest/FruitController.h"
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

TEST(BotStallRoute, AWalkPastTheStallGoesRoundItOnlyWithALoadTheBoardWants) {
    for (bool useful : {true, false}) {
        SCOPED_TRACE(useful ? "a load the board wants" : "a load only to sell");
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
        // One crop of the first row's produce stands straight beyond the stall; nothing else does.
        const engine::Vec3 at = player->transform().position();
        FruitController* target = nullptr;
        for (FruitController* f : w.engine.FindAll<FruitController>())
            if (!target && f->typeFruit == player->idFruit[0])
                target = f;
            else
                f->gameObject().SetActive(false);
        ASSERT_NE(target, nullptr);
        target->transform().SetPosition({at.x + 8, at.y, 0});
        engine::GameObject* stall = nullptr;
        for (auto& o : w.engine.activeScene().objects())
            if (o->CompareTag("Sell")) stall = o.get();
        ASSERT_NE(stall, nullptr);
        stall->transform().SetPosition({at.x + 4, at.y, 0});
        // The first row still wants more; carried: some of it, or only what the second row has
        // enough of already.
        GameManager::numberQuest = {0, rows[1].amountRequired, 0};
        GameManager::totalFruit = useful ? std::vector<int>{3, 0, 0} : std::vector<int>{0, 3, 0};
        engine::Log::Clear();
        w.RunSeconds(6);
        if (useful) {
            EXPECT_EQ(Sales(), 0);
            EXPECT_GE(GameManager::totalFruit[0], 3);
            EXPECT_GT(player->transform().position().x, at.x + 6);
        } else {
            EXPECT_EQ(Sales(), 1);
        }
        DataGame::ClearTables();
    }
}
