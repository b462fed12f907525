/*
 * Paying for a bridge happens in two steps, and these tests pin down both. A touch empties the
 * player's wood at once, while the payment waits in the ledger until the first piece lands, about
 * a second later. A save settles a waiting payment early, and a won stage must drop it. The tests
 * set the GameManager counters, touch the area, run time forward and then compare counters, price
 * text and ledger.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/SaveGameController.h"
#include "game/economy/UnlockBridge.h"
#include "tests/game/player/EconomyFixture.h"

using namespace game;
using player_test::PieceCount;

namespace {
class PlayerBridgeTest : public player_test::EconomyFixture {
  protected:
    // The trader comes first, then the bridge with its price of 100, and one frame runs before a
    // test touches anything.
    void SetUp() override {
        SpawnTrader();
        {
            engine::Engine::BuildScope scope(w.engine);
            area = Area("Bridge");
            bridge = area->AddComponent<UnlockBridge>();
            bridge->requiredWood = 100;
            bridge->BoxChanBridge = w.engine.CreateObject("Barrier");
            bridge->Bridge = w.engine.CreateObject("Open");
            bridge->textUnlock = w.engine.CreateObject("Price")->AddComponent<engine::Text>();
        }
        w.RunFrames(1);
    }
    // All four signs have to agree: the unlock flag, the open bridge shown, the barrier hidden and
    // the collider switched off.
    bool Open() {
        return GameManager::isUnlockBridge == 1 && bridge->Bridge->activeSelf() &&
               !bridge->BoxChanBridge->activeSelf() && !bridge->boxCollider->enabled();
    }

    engine::GameObject* area = nullptr;
    UnlockBridge* bridge = nullptr;
};

TEST_F(PlayerBridgeTest, WoodIsHandedOverAtOnceAndPaidAtTheFirstLanding) {
    GameManager::totalWood = 60;
    Touch(area);
    EXPECT_EQ(GameManager::totalWood, 0);
    // Pieces are only a picture of the amount: five of them stand for 60 wood.
    EXPECT_EQ(PieceCount::wood, 5);
    EXPECT_EQ(GameManager::woodOpenBridge, 0);
    w.RunSeconds(1.2);
    EXPECT_EQ(GameManager::woodOpenBridge, 60);
    EXPECT_EQ(bridge->textUnlock->text, "60/100");
    EXPECT_FALSE(Open());
    // The next visit pays past the price: the bridge opens and the excess is lost.
    GameManager::totalWood = 70;
    Touch(area);
    w.RunSeconds(1.2);
    // 60 + 70 makes 130, which is cut to the price of 100.
    EXPECT_EQ(GameManager::woodOpenBridge, 100);
    EXPECT_TRUE(Open());
}

TEST_F(PlayerBridgeTest, NoWoodNoVisit) {
    Touch(area);
    w.RunSeconds(1.2);
    EXPECT_EQ(PieceCount::wood, 0);
    EXPECT_EQ(GameManager::woodOpenBridge, 0);
}

TEST_F(PlayerBridgeTest, ASaveWhileTheWoodFliesPaysItOnce) {
    GameManager::totalWood = 12;
    Touch(area);
    SaveGameController::SaveGame();
    // The save credits the 12 before any piece has landed. The later landing must add nothing, or
    // the count would reach 24.
    EXPECT_EQ(GameManager::woodOpenBridge, 12);
    w.RunSeconds(2);
    EXPECT_EQ(GameManager::woodOpenBridge, 12);
    EXPECT_EQ(bridge->textUnlock->text, "12/100");
}

TEST_F(PlayerBridgeTest, AStageWonWhileWoodFliesStartsTheNextStageWithTheBridgeClosedAndUnpaid) {
    // Enough to open the bridge: paid after the stage's state was cleared, it would open the next
    // stage's bridge too.
    GameManager::totalWood = 120;
    Touch(area);
    Touch(Area("Map", {-20, 0}));
    w.RunSeconds(PlayerController::kWinMomentSeconds + 0.1);
    EXPECT_EQ(GameManager::stage, 1);
    EXPECT_EQ(GameManager::woodOpenBridge, 0);
    EXPECT_EQ(GameManager::isUnlockBridge, 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(w.store->GetInt("woodOpenBridge", -1), 0);
    EXPECT_EQ(w.store->GetInt("isUnlockBridge", -1), 0);
    EXPECT_EQ(HandOverLedger::PendingCount(), 0u);
}

TEST_F(PlayerBridgeTest, WoodInFlightToABridgeThatIsGoneStillCounts) {
    GameManager::totalWood = 120;
    Touch(area);
    w.engine.Destroy(area);
    w.RunFrames(1);
    SaveGameController::SaveGame();
    // The payment must not need the bridge object: 120 is still capped at 100 and the unlock flag
    // is set.
    EXPECT_EQ(GameManager::woodOpenBridge, 100);
    EXPECT_EQ(GameManager::isUnlockBridge, 1);
}
}  // namespace

namespace {
// A sale and a bridge payment a frame apart: their pieces are in the air together, and whichever
// lands first must not take the other's first landing.
TEST_F(PlayerBridgeTest, OverlappingSaleAndBridgePaymentEachPayOnce) {
    // Both rounds share one world, so the counters are set afresh each time. The 24 wood stays
    // below the price, which keeps the bridge closed for the second round.
    for (bool saleFirst : {true, false}) {
        SCOPED_TRACE(saleFirst ? "sale first" : "bridge first");
        GameManager::woodOpenBridge = 0;
        GameManager::totalCoin = 0;
        GameManager::totalFruit = {10, 0, 0};
        GameManager::totalPointFruit = 10;
        GameManager::totalWood = 24;
        engine::GameObject* shop = nullptr;
        {
            engine::Engine::BuildScope scope(w.engine);
            shop = Area("Sell", {-20, 0});
        }
        w.RunFrames(1);
        Touch(saleFirst ? shop : area);
        Touch(saleFirst ? area : shop);
        w.RunSeconds(3);
        EXPECT_EQ(GameManager::woodOpenBridge, 24);
        // Ten pieces of crop 0 at 3 coins each.
        EXPECT_EQ(GameManager::totalCoin, 30);
        EXPECT_EQ(game::HandOverLedger::PendingCount(), 0u);
        w.engine.Destroy(shop);
        w.RunSeconds(3);
    }
}
}  // namespace
