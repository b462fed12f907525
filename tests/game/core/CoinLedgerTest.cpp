// Each way the game pays coins lands in its own source of the ledger, all of it and nowhere else.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "game/boss/BossController.h"
#include "game/boss/CreateBossController.h"
#include "game/core/CoinLedger.h"
#include "game/core/GameManager.h"
#include "game/daily/DailyReward.h"
#include "game/offers/SystemWatchReward.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/GameplayContext.h"
#include "game/zombie/ZombieController.h"
#include "tests/game/shop/PanelFixture.h"

using namespace game;
using GM = GameManager;

namespace {

// Load and w are made public because the payout functions reach them through a CoinSources
// reference, from outside the class.
class CoinSources : public testing_world::GameplaySceneFixture {
  public:
    using GameplaySceneFixture::Load;
    using GameplaySceneFixture::w;
    // Gives the first match in scene order, skipping objects switched off themselves or through a
    // parent, and null if there is none.
    engine::GameObject* Tagged(const std::string& tag) {
        for (auto& o : w.engine.activeScene().objects())
            if (o->activeInHierarchy() && o->CompareTag(tag)) return o.get();
        return nullptr;
    }
    // Looked up on every call, since a payout may load the scene again and the earlier player is
    // gone then.
    PlayerController& Player() { return *GameplayContext::CurrentPlayer(); }
};

// The function only sets a payment going; the loop in the test does the waiting and comparing. A
// failed ASSERT inside it leaves just that function, so the loop's checks still run.
struct Payout {
    const char* what;
    CoinSource source;
    std::function<void(CoinSources&, UIGameplay&)> pay;
};

}  // namespace

TEST_F(CoinSources, EachPayoutLandsWhollyInItsSource) {
    const Payout cases[] = {
        {"a sale at the stall", CoinSource::Sales,
         [](CoinSources& f, UIGameplay&) {
             GM::totalFruit[0] = 6;
             f.Player().SellAtShop(*f.Tagged("Sell"));
         }},
        {"a sale with the coin boost's bonus", CoinSource::Sales,
         [](CoinSources& f, UIGameplay&) {
             // The bonus has to be booked under Sales along with the price itself, not under a
             // source of its own.
             GM::isIncreaseCoin = true;
             f.Player().percentCoinIncrease = 50;
             GM::totalFruit[0] = 6;
             f.Player().SellAtShop(*f.Tagged("Sell"));
         }},
        {"the factory's goods sold", CoinSource::Factory,
         [](CoinSources&, UIGameplay& ui) { ui.PlayerConDropCoin(70); }},
        {"a gold zombie", CoinSource::Zombies,
         [](CoinSources& f, UIGameplay&) {
             ZombieController* z = f.w.engine.FindFirst<ZombieController>();
             ASSERT_NE(z, nullptr);
             // Forces the zombie found to pay coins, whichever kind it was; gems would leave the
             // purse unchanged.
             z->isGem = false;
             z->amount = 9;
             z->InstanceGoldGem(&f.Player().transform());
         }},
        {"coins thrown by a boss that is hit", CoinSource::Bosses,
         [](CoinSources& f, UIGameplay&) {
             // Bosses come from the second stage, once the countdown runs out.
             GM::stage = 1;
             // The scene was loaded before the stage changed, so it is loaded again. The interface
             // passed in belongs to the earlier scene, which is why this case leaves that
             // parameter unnamed.
             f.Load();
             CreateBossController::timeCountDown = 0.1f;
             f.w.RunSeconds(1);
             BossController* boss = f.w.engine.FindFirst<BossController>();
             ASSERT_NE(boss, nullptr);
             // Makes the coin throw certain instead of a matter of luck.
             boss->percent = 100;
             // With 1000 hit points a hit of 1 cannot kill, so no kill reward mixes with the
             // thrown coins.
             BossController::currentHp = 1000;
             boss->DecreaseHp(1, f.Player().transform());
         }},
        {"a boss's reward, declined", CoinSource::Bosses,
         [](CoinSources& f, UIGameplay& ui) {
             ui.ShowUIWatchBonusRewardKillBoss({TypeReward::Coin, 200, 0});
             f.w.RunSeconds(0.6);
             SystemWatchReward* offer = f.w.engine.FindFirst<SystemWatchReward>();
             ASSERT_NE(offer, nullptr);
             ASSERT_TRUE(testing_world::Press(*offer, "LoseIt"));
         }},
        {"a daily gift of coins", CoinSource::Gifts,
         [](CoinSources& f, UIGameplay& ui) {
             ui.ShowUIDailyReward();
             f.w.RunSeconds(0.6);
             DailyReward* daily = f.w.engine.FindFirst<DailyReward>();
             ASSERT_NE(daily, nullptr);
             // The first day that pays coins.
             for (size_t day = 0; day < daily->tuning.gifts.size(); ++day)
                 if (daily->tuning.gifts[day].coins > 0) {
                     // Picks the day from the gift table, so the case holds when the gifts are
                     // reordered. The return below keeps a found day from reaching FAIL.
                     GM::bonusDailyRewards[day] = 1;
                     daily->OnclickCollect(static_cast<int>(day));
                     return;
                 }
             FAIL() << "no daily gift pays coins";
         }},
        {"the test build's coin button", CoinSource::Gifts,
         [](CoinSources&, UIGameplay& ui) {
             // Switched on just round the call, because the flag is static and would reach the
             // cases after it.
             GM::isTest = true;
             ui.OnclickAddCoin();
             GM::isTest = false;
         }},
    };
    for (const Payout& c : cases) {
        SCOPED_TRACE(c.what);
        UIGameplay* ui = Load();
        ASSERT_NE(ui, nullptr);
        GM::tutorial = TutorialStep::kDone;
        // Both readings are taken after the load, so only what the payout adds is measured.
        const int coins = GM::totalCoin;
        const CoinLedger::Counts before = CoinLedger::All();
        c.pay(*this, *ui);
        // Coins fly before they count; every hand-over lands within a few seconds.
        w.RunSeconds(4);
        const int paid = GM::totalCoin - coins;
        // Without this a payout that gave nothing would pass, as every difference would be 0.
        EXPECT_GT(paid, 0);
        // The case's own source must have grown by exactly what the purse gained, and the others
        // by nothing. For 70 coins from the factory that means Factory up 70 and the rest up 0.
        for (int i = 0; i < CoinLedger::kSources; ++i)
            EXPECT_EQ(CoinLedger::All()[i] - before[i], i == static_cast<int>(c.source) ? paid : 0)
                << CoinLedger::Name(i);
        GM::isIncreaseCoin = false;
    }
}

// The purse has room for 10 more, so of 25 coins Pay takes and returns 10 and the ledger grows by
// 10, not 25. The ledger is compared with its earlier value because other tests may have paid into
// it.
TEST(CoinLedger, CountsOnlyWhatThePurseTakesAtTheIntLimit) {
    GM::totalCoin = INT_MAX - 10;
    const std::int64_t before = CoinLedger::Paid(CoinSource::Sales);
    EXPECT_EQ(CoinLedger::Pay(CoinSource::Sales, 25), 10);
    EXPECT_EQ(GM::totalCoin, INT_MAX);
    EXPECT_EQ(CoinLedger::Paid(CoinSource::Sales) - before, 10);
    // Empties the static purse so that later tests do not start at the limit.
    GM::totalCoin = 0;
}
