#include <gtest/gtest.h>

#include <memory>

#include "engine/services/ScriptedAdvertService.h"
#include "game/core/SaveGameController.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/economy/FarmerTemplate.h"
#include "game/economy/HandOverLedger.h"
#include "game/economy/QuestStage.h"
#include "game/economy/QuestStageTemplate.h"
#include "game/player/TutorialStep.h"
#include "game/services/AdsVideoController.h"
#include "tests/game/player/EconomyFixture.h"

using namespace game;
using player_test::PieceCount;

namespace {
// The two farmers stand away from the player with a route each; stage 0 asks for 20 of crop 0 and
// 4 of animal 100 at a board that stands elsewhere.
class PlayerFarmerTest : public player_test::EconomyFixture {
  protected:
    void SetUp() override {
        // Past the tutorial, which keeps the farmers from offering their hire.
        GameManager::tutorial = TutorialStep::kDone;
        Quests({{0, 20}, {100, 4}});
        SpawnTrader();
        {
            engine::Engine::BuildScope scope(w.engine);
            board = Area("Quest", {-20, 0});
            stage = QuestStageTemplate::Build(*board);
            stage->player = &player();
            shop = Farmer(&FarmerTemplate::BuildShop, {20, 0});
            quest = Farmer(&FarmerTemplate::BuildQuest, {0, 20});
            for (float y : {5.0f, 10.0f}) {
                context->routeShop.emplace_back(&w.engine.CreateObject("ShopRoute")->transform());
                context->routeShop.back()->SetPosition({20, y, 0});
                context->routeQuest.emplace_back(&w.engine.CreateObject("QuestRoute")->transform());
                context->routeQuest.back()->SetPosition({y, 20, 0});
            }
        }
        w.RunFrames(1);
        context->board = stage;
    }
    template <class F>
    F* Farmer(F* (*build)(engine::GameObject&, engine::Vec2), engine::Vec2 at) {
        engine::GameObject* o = w.engine.CreateObject("Farmer");
        o->transform().SetPosition({at.x, at.y, 0});
        F* farmer = build(*o, FarmerTemplate::kDefaultArea);
        farmer->speedBase = 4;
        return farmer;
    }
    void TouchFarmer(FarmerWalk* farmer) { Touch(&farmer->gameObject()); }

    engine::GameObject* board = nullptr;
    QuestStage* stage = nullptr;
    FarmerShop* shop = nullptr;
    FarmerQuest* quest = nullptr;
    std::vector<int> panels() const { return HiringPanels(); }
};

TEST_F(PlayerFarmerTest, AFarmerNotHiredOpensHisHiringPanelAndTakesNothing) {
    GameManager::totalFruit = {10, 4, 0};
    TouchFarmer(shop);
    TouchFarmer(quest);
    EXPECT_EQ(panels(), (std::vector<int>{0, 1}));
    EXPECT_EQ(AdsChecks(), 2);
    // Three seconds is longer than a hired farmer needs for landing and payment, so a hand-over
    // started by mistake would show up in the checks below.
    w.RunSeconds(3);
    EXPECT_EQ(GameManager::totalFruit, (std::vector<int>{10, 4, 0}));
    EXPECT_EQ(GameManager::numberQuest, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(GameManager::totalCoin, 0);
    EXPECT_EQ(PieceCount::fruit + PieceCount::animal, 0);
    EXPECT_FALSE(shop->IsWalking() || quest->IsWalking());
}

TEST_F(PlayerFarmerTest, TheSellingFarmerSellsTheWholeLoadAndWalksOffAtTheFirstLanding) {
    GameManager::deliverySell = 1;
    GameManager::tutorial = 2;
    GameManager::totalFruit = {10, 4, 0};
    GameManager::totalPointFruit = 30;
    player().isFull = true;
    TouchFarmer(shop);
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(AdsChecks(), 1);            // the contact's, not a second one from the hand-over
    EXPECT_EQ(GameManager::tutorial, 2);  // only the sell area moves the tutorial on
    EXPECT_EQ(GameManager::totalFruit, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(GameManager::totalPointFruit, 0);
    EXPECT_FALSE(player().isFull);
    EXPECT_EQ(player().totalCoin, 130);
    EXPECT_EQ(player().posShop, shop->transform().position());
    EXPECT_EQ(PieceCount::fruit, 8);
    EXPECT_EQ(PieceCount::animal, 8);
    w.RunSeconds(1.0);
    EXPECT_FALSE(shop->IsWalking());
    w.RunSeconds(0.2);
    EXPECT_TRUE(shop->IsWalking());
    EXPECT_EQ(GameManager::totalCoin, 0);
    w.RunSeconds(0.9);
    EXPECT_EQ(GameManager::totalCoin, 130);
    EXPECT_EQ(Amounts(RisingOverTheNextSecond()), (std::vector<int>{22, 22, 22, 22, 21, 21}));
    w.RunSeconds(3);
    EXPECT_EQ(GameManager::totalCoin, 130);
    EXPECT_EQ(HandOverLedger::PendingCount(), 0u);
}

TEST_F(PlayerFarmerTest, TheSellingFarmerHonoursTheSaleGuard) {
    GameManager::deliverySell = 1;
    GameManager::totalFruit = {2, 0, 0};
    // This sale of two crops starts the guard. It covers the farmer as well as the area, so his
    // touch right afterwards leaves the five crops with the player.
    Touch(Area("Sell"));
    GameManager::totalFruit = {5, 0, 0};
    TouchFarmer(shop);
    EXPECT_EQ(GameManager::totalFruit[0], 5);
    w.RunSeconds(2.6);
    TouchFarmer(shop);
    EXPECT_EQ(GameManager::totalFruit[0], 0);
    w.RunSeconds(2.5);
    // Both sales together: (2 + 5) * 3 coins.
    EXPECT_EQ(GameManager::totalCoin, 21);
}

// A save (pause, quit) or the scene's end while the farmer's coins are on their way.
TEST_F(PlayerFarmerTest, TheSellingFarmersCoinsInFlightAreCreditedOnce) {
    const char* moments[] = {"save", "scene end"};
    // The scene end has to be the last round, since it destroys the player that the save round
    // still uses.
    for (const char* moment : moments) {
        SCOPED_TRACE(moment);
        GameManager::deliverySell = 1;
        GameManager::totalCoin = 0;
        GameManager::totalFruit = {10, 0, 0};
        player().isTrigger = false;
        TouchFarmer(shop);
        // Half a second is well before the first landing, so the whole payment is still open.
        w.RunSeconds(0.5);
        if (std::string(moment) == "save") {
            SaveGameController::SaveGame();
            // The save credits all 30 coins early; the three seconds that follow must not add them
            // again.
            EXPECT_EQ(GameManager::totalCoin, 30);
            w.RunSeconds(3);
        } else {
            // Destroying the player's root takes away the one who sold the load, and the 30 coins
            // must still arrive.
            w.engine.Destroy(root);
            w.RunSeconds(3);
        }
        EXPECT_EQ(GameManager::totalCoin, 30);
        EXPECT_EQ(HandOverLedger::PendingCount(), 0u);
    }
}

TEST_F(PlayerFarmerTest, TheQuestFarmerCreditsWhatTheRowsNeedAndWalksToTheBoard) {
    GameManager::deliveryQuest = 1;
    GameManager::numberQuest = {5, 4, 0};
    GameManager::totalFruit = {30, 3, 0};
    GameManager::totalPointFruit = 45;
    // The board and the farmer's sign each draw their own text, so both need the starting counts.
    stage->Settext();
    quest->Settext();
    TouchFarmer(quest);
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(AdsChecks(), 1);
    // Counted at once; the surplus and the complete row's produce stay carried.
    EXPECT_EQ(GameManager::numberQuest, (std::vector<int>{20, 4, 0}));
    EXPECT_EQ(GameManager::totalFruit, (std::vector<int>{15, 3, 0}));
    EXPECT_EQ(GameManager::totalPointFruit, 15 + 3 * 5);
    EXPECT_EQ(PieceCount::fruit, 8);
    EXPECT_EQ(PieceCount::animal, 0);
    // The count is already 20 here, while the board still shows the 5 from before the touch.
    EXPECT_EQ(stage->textQuest[0]->text, "5 / 20");
    EXPECT_FALSE(quest->IsWalking());
    w.RunSeconds(1.2);
    // At the first landing: the farmer redraws his sign and sets off, the board is redrawn.
    EXPECT_TRUE(quest->IsWalking());
    EXPECT_EQ(quest->textQuest[0]->text, "20 / 20");
    EXPECT_EQ(stage->textQuest[0]->text, "20 / 20");
    EXPECT_EQ(HandOverLedger::PendingCount(), 0u);
}

TEST_F(PlayerFarmerTest, ASaveWhileTheQuestFarmersPiecesFlyLeavesTheCountsAsDeliveredOnce) {
    GameManager::deliveryQuest = 1;
    GameManager::totalFruit = {8, 0, 0};
    TouchFarmer(quest);
    // Saves before the first landing, while the board's redraw is still waiting.
    w.RunSeconds(0.3);
    SaveGameController::SaveGame();
    EXPECT_EQ(GameManager::numberQuest[0], 8);
    EXPECT_EQ(GameManager::totalFruit[0], 0);
    // The save settles what waits for the landing: the board shows what the save holds.
    EXPECT_EQ(stage->textQuest[0]->text, "8 / 20");
    EXPECT_EQ(HandOverLedger::PendingCount(), 0u);
    w.RunSeconds(2);
    EXPECT_EQ(GameManager::numberQuest[0], 8);
    // Settling early does not cost the farmer his walk: he still sets off, and the count stays at
    // 8 instead of doubling.
    EXPECT_TRUE(quest->IsWalking());
    EXPECT_EQ(stage->textQuest[0]->text, "8 / 20");
}

TEST_F(PlayerFarmerTest, TheScreenForwardersHandTheLoadToTheFarmerThePlayerStandsAt) {
    // The hiring panel hires and hands over while the player is still at the farmer.
    GameManager::totalFruit = {4, 0, 0};
    // This touch opens the panel and leaves the player standing at the farmer. The forwarder below
    // needs that, as it hands over without a new contact.
    TouchFarmer(quest);
    ASSERT_EQ(panels(), (std::vector<int>{1}));
    GameManager::deliveryQuest = 1;
    player().OpenFarmerQuest();
    EXPECT_EQ(GameManager::numberQuest[0], 4);
    w.RunSeconds(1.2);
    EXPECT_TRUE(quest->IsWalking());
    GameManager::totalFruit = {6, 0, 0};
    TouchFarmer(shop);
    GameManager::deliverySell = 1;
    player().OpenFarmerShop();
    // Six crops at 3 coins. The sale has its value at once, and the balance follows when the coins
    // land.
    EXPECT_EQ(player().totalCoin, 18);
    w.RunSeconds(2.5);
    EXPECT_EQ(GameManager::totalCoin, 18);
    EXPECT_TRUE(shop->IsWalking());
}

TEST_F(PlayerFarmerTest, WinningTheStageCelebratesThenSavesAndOffersTheEndOfStageInterstitial) {
    auto ads = std::make_shared<engine::ScriptedAdvertService>();
    ads->SetReady(engine::AdFormat::Interstitial, true);
    w.engine.SetService<engine::AdvertService>(ads);
    GameManager::deliverySell = GameManager::deliveryQuest = 1;
    GameManager::totalGem = 10;
    // Past the tutorial's sale and two minutes on: the pacing allows the win its interstitial.
    GameManager::tutorial = TutorialStep::kDone;
    GameManager::timeAds = AdsVideoController::kMinSecondsBetween;
    // A stored slot past the game's own is cleared with the rest.
    GameManager::numberQuest = {1, 2, 3};
    GameManager::totalFruit = {4, 5, 6, 7};
    Touch(Area("Map"));
    EXPECT_EQ(screen->Count("CelebrateWin"), 1);
    // The celebration comes first: nothing is advanced or offered yet, and a second touch of the exit
    // does not win again.
    EXPECT_EQ(GameManager::stage, 0);
    EXPECT_EQ(ads->CountCalls("ShowInterstitial"), 0);
    Touch(Area("Map", {24, 0}));
    w.RunSeconds(PlayerController::kWinMomentSeconds + 0.1);
    EXPECT_EQ(GameManager::stage, 1);
    EXPECT_EQ(GameManager::totalGem, 13);
    EXPECT_EQ(screen->Count("CelebrateWin"), 1);
    EXPECT_EQ(GameManager::deliverySell + GameManager::deliveryQuest, 0);
    EXPECT_EQ(GameManager::numberQuest, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(GameManager::totalFruit, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(w.store->GetInt("stage"), 1);
    ASSERT_EQ(ads->CountCalls("ShowInterstitial"), 1);
    for (const auto& call : ads->calls())
        if (call.op == "ShowInterstitial") {
            EXPECT_EQ(call.placement, "I_EndGame");
        }
}
}  // namespace
