#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "game/core/Saturating.h"
#include "game/core/SaveGameController.h"
#include "game/economy/HandOverLedger.h"
#include "game/player/CoinSplit.h"
#include "tests/game/player/EconomyFixture.h"

using namespace game;
using player_test::PieceCount;

namespace {
class PlayerSaleTest : public player_test::EconomyFixture {
  protected:
    void SetUp() override { SpawnTrader(); }
};

struct SaleCase {
    int crops, animals;
    bool boost;
    int coins, bonus;
    std::vector<int> popups;  // largest first, the bonus ones among them
};

TEST_F(PlayerSaleTest, PricesEverySlotAndCreditsAtTheFirstCoinLanding) {
    const SaleCase cases[] = {
        // 130 in six texts of 21 or 22, and the bonus 26 in six of 4 or 5.
        {10, 4, true, 130, 26, {22, 22, 22, 22, 21, 21, 5, 5, 4, 4, 4, 4}},
        {10, 4, false, 130, 0, {22, 22, 22, 22, 21, 21}},
        {1, 0, true, 3, 0, {1, 1, 1}},  // below six coins: one text per coin, never +0
    };
    for (const SaleCase& c : cases) {
        SCOPED_TRACE(c.coins + c.bonus);
        GameManager::totalCoin = 1000;
        GameManager::isIncreaseCoin = c.boost;
        player().percentCoinIncrease = 20;
        GameManager::totalFruit = {c.crops, c.animals, 0};
        GameManager::totalPointFruit = c.crops + 5 * c.animals;
        PieceCount::fruit = PieceCount::animal = PieceCount::coin = 0;
        auto* sell = Area("Sell");
        Touch(sell);
        // Emptied at once, paid later.
        EXPECT_EQ(GameManager::totalFruit, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(GameManager::totalPointFruit, 0);
        EXPECT_EQ(player().totalCoin, c.coins);
        EXPECT_EQ(player().totalCoinIncrease, c.bonus);
        EXPECT_EQ(PieceCount::fruit, c.crops > 0 ? 8 : 0);
        EXPECT_EQ(PieceCount::animal, c.animals > 0 ? 8 : 0);
        EXPECT_EQ(player().posShop, sell->transform().position());
        w.RunSeconds(1.8);
        EXPECT_EQ(GameManager::totalCoin, 1000);
        EXPECT_EQ(PieceCount::coin, 6);
        w.RunSeconds(0.25);
        EXPECT_EQ(GameManager::totalCoin, 1000 + c.coins + c.bonus);
        // The texts rise one after another, by turns on both sides of the farmer, not on one spot.
        auto seen = RisingOverTheNextSecond();
        EXPECT_EQ(Amounts(seen), c.popups);
        float left = 1e9f, right = -1e9f;
        for (auto& [popup, shown] : seen) {
            left = std::min(left, shown.second);
            right = std::max(right, shown.second);
        }
        EXPECT_GT(right - left, 1.5f);
        // The other coins land without paying again.
        w.RunSeconds(3);
        EXPECT_EQ(GameManager::totalCoin, 1000 + c.coins + c.bonus);
        EXPECT_EQ(HandOverLedger::PendingCount(), 0u);
        w.engine.Destroy(sell);
    }
}

TEST_F(PlayerSaleTest, AnEmptySaleResetsTheStorageAndPaysNothing) {
    GameManager::totalCoin = 50;
    // Points without any fruit behind them: the sale must clear the stale count and the full flag
    // although it has nothing to sell.
    GameManager::totalPointFruit = 7;
    player().isFull = true;
    Touch(Area("Sell"));
    EXPECT_EQ(AdsChecks(), 1);
    EXPECT_EQ(GameManager::totalPointFruit, 0);
    EXPECT_FALSE(player().isFull);
    w.RunSeconds(3);
    EXPECT_EQ(PieceCount::fruit + PieceCount::animal + PieceCount::coin, 0);
    EXPECT_EQ(GameManager::totalCoin, 50);
    EXPECT_TRUE(PopupTexts().empty());
}

// The touches come at 0, 1 and 2.6 seconds. The second is ignored and leaves its five crops in the
// storage, which the third then sells. Both paid sales add up to 2 * 3 + 5 * 3 = 21 coins.
TEST_F(PlayerSaleTest, ASecondSaleWithinTwoAndAHalfSecondsDoesNothing) {
    auto* sell = Area("Sell");
    GameManager::totalFruit = {2, 0, 0};
    Touch(sell);
    w.RunSeconds(1);
    GameManager::totalFruit = {5, 0, 0};
    Touch(sell);
    EXPECT_EQ(GameManager::totalFruit[0], 5);
    EXPECT_EQ(AdsChecks(), 1);
    w.RunSeconds(1.6);
    Touch(sell);
    EXPECT_EQ(GameManager::totalFruit[0], 0);
    w.RunSeconds(2.5);
    EXPECT_EQ(GameManager::totalCoin, 21);
}

TEST_F(PlayerSaleTest, ASaveDuringTheCoinFlightCreditsOnceAndTheLandingAddsNothing) {
    GameManager::totalFruit = {10, 4, 0};
    Touch(Area("Sell"));
    w.RunSeconds(1.5);  // the pieces are in, the coins on their way
    EXPECT_EQ(GameManager::totalCoin, 0);
    SaveGameController::SaveGame();  // what quitting and pausing do
    EXPECT_EQ(GameManager::totalCoin, 130);
    // The flight and its popups still play out, on time.
    w.RunSeconds(0.35);
    EXPECT_EQ(Amounts(RisingOverTheNextSecond()), (std::vector<int>{22, 22, 22, 22, 21, 21}));
    EXPECT_EQ(GameManager::totalCoin, 130);
    w.RunSeconds(2);
    EXPECT_EQ(GameManager::totalCoin, 130);
    SaveGameController::SaveGame();
    EXPECT_EQ(GameManager::totalCoin, 130);
}

TEST_F(PlayerSaleTest, LeavingTheSceneMidFlightCreditsTheSale) {
    GameManager::totalFruit = {10, 0, 0};
    Touch(Area("Sell"));
    w.RunSeconds(0.3);
    // The scene goes at 0.3 seconds, long before a coin could land, yet the 10 * 3 = 30 coins
    // still have to reach the purse.
    w.engine.Destroy(root);
    w.RunSeconds(3);
    EXPECT_EQ(GameManager::totalCoin, 30);
    EXPECT_EQ(HandOverLedger::PendingCount(), 0u);
}

TEST_F(PlayerSaleTest, TheFactorySaleFliesItsCoinsAndCreditsOnceWithoutBonus) {
    GameManager::isIncreaseCoin = true;
    player().percentCoinIncrease = 50;
    player().DropCoinFacetory(60);
    w.RunSeconds(0.7);
    EXPECT_EQ(GameManager::totalCoin, 0);
    w.RunSeconds(0.5);
    EXPECT_EQ(GameManager::totalCoin, 60);
    EXPECT_EQ(Amounts(RisingOverTheNextSecond()), std::vector<int>(6, 10));
    w.RunSeconds(1);
    EXPECT_EQ(GameManager::totalCoin, 60);
    EXPECT_EQ(PieceCount::coin, 6);
}

// A small sale shows one text per coin instead of +0s; a large one six; they always add up to it.
TEST_F(PlayerSaleTest, TheFactorySalesPopupsNeverReadZeroAndAddUpToTheSale) {
    struct Case {
        int sum;
        std::vector<int> popups;
    } cases[] = {
        {0, {}}, {1, {1}}, {4, {1, 1, 1, 1}}, {6, {1, 1, 1, 1, 1, 1}}, {100, {17, 17, 17, 17, 16, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        GameManager::totalCoin = 0;
        PieceCount::coin = 0;
        player().DropCoinFacetory(c.sum);
        w.RunSeconds(1.2);
        EXPECT_EQ(GameManager::totalCoin, c.sum);
        std::vector<int> shown = Amounts(RisingOverTheNextSecond());
        EXPECT_EQ(shown, c.popups);
        EXPECT_EQ(std::accumulate(shown.begin(), shown.end(), 0), c.sum);
        // The coins still fly, whatever the sum.
        EXPECT_EQ(PieceCount::coin, 6);
        w.RunSeconds(2);
    }
}

TEST_F(PlayerSaleTest, ExtremeStoredCountersStopAtTheLargestIntInsteadOfWrapping) {
    // A store edited to the top of the range: a big carried load and a full purse.
    GameManager::totalCoin = 2147483600;
    GameManager::isIncreaseCoin = false;
    GameManager::totalFruit = {2147483000, 2147483000, 0};
    GameManager::totalPointFruit = 10;
    Touch(Area("Sell"));
    EXPECT_EQ(player().totalCoin, 2147483647);
    w.RunSeconds(3);
    EXPECT_EQ(GameManager::totalCoin, 2147483647);
    EXPECT_EQ(Saturating::Add(-2147483647, -5), -2147483647 - 1);
    EXPECT_EQ(Saturating::Mul(65536, 65536), 2147483647);
    // The boost's bonus of a sale that large stops there too.
    GameManager::isIncreaseCoin = true;
    player().percentCoinIncrease = 1000;
    GameManager::totalFruit = {2147483000, 0, 0};
    w.RunSeconds(3);
    Touch(Area("Sell"));
    EXPECT_EQ(player().totalCoinIncrease, 2147483647);
}

// A stored slot past the player's own (a later build's, kept by the store) is neither sold nor
// emptied.
TEST_F(PlayerSaleTest, ASaleLeavesStoredSlotsPastThePlayersOwn) {
    GameManager::totalFruit = {2, 0, 0, 7};
    Touch(Area("Sell"));
    EXPECT_EQ(player().totalCoin, 6);
    EXPECT_EQ(GameManager::totalFruit, (std::vector<int>{0, 0, 0, 7}));
}

// The largest sale splits without running over; a negative sum shows nothing.
TEST(CoinSplit, HoldsTheLargestSumAndShowsNothingBelowOne) {
    EXPECT_EQ(CoinSplit::Of(2147483647, 6),
              (std::vector<int>{357913942, 357913941, 357913941, 357913941, 357913941, 357913941}));
    EXPECT_TRUE(CoinSplit::Of(-5, 6).empty());
}
}  // namespace
