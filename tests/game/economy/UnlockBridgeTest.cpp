/*
 * Checks the bridge that is paid for with wood. Make builds one with its barrier, open picture and
 * price label, BuildingBride pays wood in, and the paid sum and open state live in GameManager's
 * static fields. Those fields stand for a saved game, so a test sets them before calling Make.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/UnlockBridge.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {
class UnlockBridgeTest : public ::testing::Test {
  protected:
    UnlockBridge* Make(int required, bool isUnlock = false) {
        // The price and the linked objects are filled in before the first frame, so the label and
        // collider are already right when the bridge is returned.
        UnlockBridge* b = nullptr;
        {
            engine::Engine::BuildScope scope(w.engine);
            auto* o = w.engine.CreateObject("Bridge");
            o->AddComponent<engine::BoxCollider>()->SetTrigger(true);
            b = o->AddComponent<UnlockBridge>();
            b->requiredWood = required;
            b->isUnlock = isUnlock;
            b->BoxChanBridge = w.engine.CreateObject("Barrier");
            b->Bridge = w.engine.CreateObject("Open");
            b->textUnlock = w.engine.CreateObject("Price")->AddComponent<engine::Text>();
        }
        w.RunFrames(1);
        return b;
    }
    static bool Shown(UnlockBridge* b) { return b->Bridge->activeSelf() && !b->BoxChanBridge->activeSelf(); }
    testing_world::TestWorld w;
};

TEST_F(UnlockBridgeTest, PaymentsAddUpAcrossVisitsAndTheExcessIsLost) {
    UnlockBridge* b = Make(100);
    EXPECT_EQ(b->textUnlock->text, "0/100");
    EXPECT_TRUE(b->boxCollider->enabled());
    b->BuildingBride(60);
    EXPECT_EQ(b->textUnlock->text, "60/100");
    EXPECT_FALSE(Shown(b));
    // 60 + 70 is 130, but the stored sum stops at the price of 100.
    b->BuildingBride(70);
    EXPECT_EQ(GameManager::woodOpenBridge, 100);
    EXPECT_EQ(GameManager::isUnlockBridge, 1);
    EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(b->boxCollider->enabled());
}

// Paid wood from a store near the int limit: the next payment still opens the bridge.
TEST_F(UnlockBridgeTest, PaidWoodNearTheIntLimitStillOpensTheBridge) {
    // Adding 60 to this sum would go past INT_MAX, so the payment must be limited before it is
    // added.
    GameManager::woodOpenBridge = INT_MAX - 5;
    UnlockBridge* b = Make(100);
    b->BuildingBride(60);
    EXPECT_EQ(GameManager::isUnlockBridge, 1);
    EXPECT_EQ(GameManager::woodOpenBridge, 100);
    EXPECT_TRUE(Shown(b));
}

TEST_F(UnlockBridgeTest, ASavedOpenBridgeStartsOpenAndInert) {
    GameManager::isUnlockBridge = 1;
    GameManager::woodOpenBridge = 80;
    UnlockBridge* b = Make(80);
    EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(b->boxCollider->enabled());
    EXPECT_EQ(b->textUnlock->text, "80/80");
}

TEST_F(UnlockBridgeTest, ABridgeMarkedUnlockableNeverOpensForWood) {
    UnlockBridge* b = Make(10, true);
    b->BuildingBride(50);
    EXPECT_EQ(GameManager::isUnlockBridge, 0);
    // The whole payment of 50 is kept, with no cut to the price of 10, and the collider stays on.
    EXPECT_EQ(GameManager::woodOpenBridge, 50);
    EXPECT_FALSE(Shown(b));
    EXPECT_TRUE(b->boxCollider->enabled());
}
}  // namespace
