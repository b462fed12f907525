// The bot's harvest choice: a crop of a row the load already covers is cut only when it stands
// near, and not at all while the rows still open have gained nothing for a while.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/harvest/FruitController.h"
#include "game/tools/BotHarvest.h"
#include "tests/game/player/EconomyFixture.h"

using namespace game;

namespace {

class BotHarvestTest : public player_test::EconomyFixture {
  protected:
    void SetUp() override {
        // Stage 0 asks for 20 of crop 0 and 4 of animal 100.
        Quests({{0, 20}, {100, 4}});
        SpawnTrader();
    }

    FruitController* Crop(int type, engine::Vec2 at) {
        engine::GameObject* o = w.engine.CreateObject("Crop");
        o->transform().SetPosition({at.x, at.y, 0});
        auto* f = o->AddComponent<FruitController>();
        f->typeFruit = type;
        return f;
    }

    FruitController* Choice(double now) {
        harvest.Forget();
        return harvest.Next(w.engine, {0, 0}, false, 0, now, {});
    }

    BotHarvest harvest;
};

}  // namespace

TEST_F(BotHarvestTest, ACoveredRowsNearCropIsLeftOnceTheOpenRowsGainNothingForAWhile) {
    GameManager::numberQuest = {0, 0, 0};
    // The animals' row is covered four times over; the crops' row wants all 20.
    GameManager::totalFruit = {0, 16, 0};
    FruitController* pen = Crop(100, {1, 0});
    FruitController* field = Crop(0, {5, 0});
    // Near enough to be cut on the way while the open rows keep gaining.
    EXPECT_EQ(Choice(0), pen);
    EXPECT_EQ(Choice(29), pen);
    EXPECT_EQ(Choice(31), field);
    // The field being cut is headway: the pen is near enough again.
    GameManager::totalFruit[0] = 1;
    EXPECT_EQ(Choice(32), pen);
    // With nothing the open rows want standing, the pen is still better than standing still.
    field->isThuHoach = true;
    EXPECT_EQ(Choice(70), pen);
}
