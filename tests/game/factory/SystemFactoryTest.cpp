/*
 * Checks the factory that makes goods over time, sells them for coins and is upgraded with gems.
 * Opening the panel credits the time since the saved stamp through SystemFactory::Credit, and a
 * tick then goes on making units while the panel is open. Count, levels and stamp are static in
 * GameManager, so tests set them before opening the panel. Time has two sources: the clock service
 * gives the absence and the stamps, and the frames drive the tick, so a test that needs both moves
 * both.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "engine/i18n/LocalizedText.h"
#include "engine/io/MemoryStore.h"
#include "engine/io/SystemClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SaveGameController.h"
#include "game/core/TimeStamp.h"
#include "game/core/TuningRegistry.h"
#include "game/factory/FactoryPanelTemplate.h"
#include "game/factory/FactoryTuning.h"
#include "game/factory/SystemFactory.h"
#include "game/ui/kit/PriceButton.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"
#include "tests/game/upgrade/PanelFixture.h"
#include "tests/support/DataErrorOf.h"
#include "tests/support/TempDir.h"

using game::SystemFactory;
using GM = game::GameManager;
using panel_test::Shown;
using panel_test::Tap;

namespace {

// A small table whose numbers the tests work with: each product has a name, a gem price and a sale
// price. The time and bonus lists have four entries because levels run from 0 to
// maxLevelUpFactory, which is 3.
game::FactoryTuning Tuning() {
    game::FactoryTuning t;
    t.products = {{"jam", 0, 25}, {"juice", 20, 40}, {"bread", 50, 60}};
    t.maxLevelUpFactory = 3;
    t.priceBase = {5, 6, 7};
    t.priceUp = 2;
    t.timeMakeProduct = {10, 8, 6, 4};
    t.percentSellProduct = {10, 20, 30, 40};
    t.upCapacityFactory = 20;
    return t;
}

class FactoryPanel : public panel_test::PanelFixture {
  protected:
    FactoryPanel() {
        w.engine.templates().Register(game::SystemFactory::kPath, [](engine::GameObject& root) {
            game::FactoryPanelTemplate::Build(root, Tuning());
        });
    }
    SystemFactory* Open() { return PanelFixture::Open<SystemFactory>(game::SystemFactory::kPath); }
    std::int64_t NowMs() { return w.clock->UnixMs(); }
    // The factory's last unit was made this many seconds ago.
    void MadeSecondsAgo(double seconds) {
        // The stamp is counted back from the test clock, so the absence is exact however long the
        // test itself takes.
        GM::saveTimeMakeProduct = game::TimeStamp::FromUnixMillis(NowMs() - static_cast<std::int64_t>(seconds * 1000));
    }
    std::string SavedNow() { return game::TimeStamp::FromUnixMillis(NowMs()); }
};

TEST(FactoryCatchUp, CreditsWholeUnitsUpToTheStoreAndNothingForAClockSetBack) {
    // wantTimeMake is the time left until the next unit, and wantStamp tells whether the saved
    // time is to be rewritten.
    struct Case {
        const char* what;
        int amount, max;
        float timeMakeMax;
        std::int64_t elapsed;
        int wantAmount;
        float wantTimeMake;
        bool wantStamp;
    } cases[] = {
        {"35 s", 0, 100, 10, 35, 3, 5, true},
        {"7 s", 0, 100, 10, 7, 0, 3, false},
        {"no time", 4, 100, 10, 0, 4, 10, false},
        {"98 of 100 and 50 units of time", 98, 100, 10, 500, 100, 10, true},
        {"exactly to the brim", 97, 100, 10, 30, 100, 10, true},
        {"a part-second step", 0, 100, 8.5f, 20, 2, 5.5f, true},
        {"clock set back an hour", 40, 100, 10, -3600, 40, 10, true},
        {"clock twenty years ahead", 40, 100, 10, 20LL * 365 * 86400, 100, 10, true},
        {"clock at the end of time", 0, 100, 10, INT64_MAX, 100, 10, true},
    };
    for (const Case& c : cases) {
        // 35 s at 10 s a unit gives 3 units and 5 s left to wait. 20 s at 8.5 s gives 2 units, 3 s
        // into the third, so 5.5 s are left. 7 s makes nothing and leaves the stamp alone, so
        // short visits do not lose time. A full store stops at its maximum with a whole step to
        // wait, and a clock set back makes nothing but does move the stamp.
        SystemFactory::CatchUp got = SystemFactory::Credit(c.amount, c.max, c.timeMakeMax, c.elapsed);
        EXPECT_EQ(got.amount, c.wantAmount) << c.what;
        EXPECT_FLOAT_EQ(got.timeMake, c.wantTimeMake) << c.what;
        EXPECT_EQ(got.stamp, c.wantStamp) << c.what;
    }
}

TEST_F(FactoryPanel, OpeningCreditsTheClosedTimeAndTheTickMakesTheNextUnits) {
    MadeSecondsAgo(35);
    SystemFactory* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(screen->Count("TriggerUIShow"), 1);
    EXPECT_EQ(GM::amountProduct, 3);
    // The stamp moves to the present even though 5 s of a step are under way; the open panel
    // carries that part in its countdown.
    EXPECT_EQ(*GM::saveTimeMakeProduct, SavedNow());
    EXPECT_EQ(p->textCapacityFactory->text, "3/100");
    // 5 s were left of the step under way; the tick's first second came with the opening.
    w.clock->Advance(3);
    w.RunSeconds(3);
    EXPECT_EQ(GM::amountProduct, 3);
    w.clock->Advance(1);
    w.RunSeconds(1);
    EXPECT_EQ(GM::amountProduct, 4);
    EXPECT_EQ(*GM::saveTimeMakeProduct, SavedNow());
    EXPECT_EQ(p->textCapacityFactory->text, "4/100");
    EXPECT_FLOAT_EQ(p->slideCapacity->fillAmount, 0.04f);
}

TEST_F(FactoryPanel, AShortAbsenceKeepsTheSavedTimeAndAFullStoreWaitsForASale) {
    MadeSecondsAgo(7);
    std::string saved = *GM::saveTimeMakeProduct;
    Open();
    EXPECT_EQ(GM::amountProduct, 0);
    // Had the stamp moved here, the 7 s would be lost, and a factory visited often enough would
    // never make anything.
    EXPECT_EQ(*GM::saveTimeMakeProduct, saved);
    // The panel is destroyed without being closed, and the frame lets that finish so that Open
    // makes a fresh one.
    w.engine.Destroy(&w.engine.FindFirst<SystemFactory>()->gameObject());
    w.RunFrames(1);

    GM::amountProduct = 100;
    MadeSecondsAgo(3600);
    SystemFactory* p = Open();
    EXPECT_EQ(GM::amountProduct, 100);
    // 30 s would make three units, but the store is full, so the count stays and the countdown is
    // held at its full length.
    w.RunSeconds(30);
    EXPECT_EQ(GM::amountProduct, 100);
    EXPECT_FLOAT_EQ(p->timeMake, p->timeMakeMax);
}

// The desktop clock with a remembered time far ahead (a damaged clock store, or a clock that was
// years ahead): over ten minutes of visits, selling each time, the factory makes what ten minutes
// make and never a whole store per visit.
TEST_F(FactoryPanel, AClockLeftFarAheadMintsNoStoreFullPerVisit) {
    for (const char* lastSeen : {"1000000000000", "2096884800" /* ten years ahead */}) {
        engine::MemoryStore clockStore;
        // The remembered time is stored before the clock is built over that store, as a real start
        // would find it.
        clockStore.SetString(engine::SystemClock::kLastSeenKey, lastSeen);
        std::int64_t monotonic = 0;
        // The wall time stands still and only the monotonic source moves. It is captured by
        // reference, so each visit can push it on by 30 s.
        auto clock = std::make_shared<engine::SystemClock>(
            &clockStore, engine::SystemClock::Sources{[] { return std::int64_t{1781524800000}; },
                                                      [&monotonic] { return monotonic; }});
        w.engine.SetService<engine::Clock>(clock);
        GM::amountProduct = 0;
        GM::saveTimeMakeProduct = game::TimeStamp::FromUnixMillis(1781524800000);
        int made = 0;
        for (int visit = 0; visit < 20; ++visit) {
            monotonic += 30000;
            SystemFactory* p = Open();
            // The units are counted before the sale empties the store, so each visit adds just
            // what was made since the last one: 3 units in 30 s, and 60 over 20 visits.
            made += GM::amountProduct;
            if (GM::amountProduct > 0) {
                ASSERT_TRUE(Tap(p->gameObject(), "Sell")) << lastSeen;
            }
            w.engine.Destroy(&p->gameObject());
            w.RunFrames(1);
        }
        // 600 s at 10 s a unit.
        EXPECT_EQ(made, 60) << lastSeen;
    }
}

TEST_F(FactoryPanel, AFactoryNeverStampedStartsCountingAtItsFirstOpening) {
    // An empty stamp means the factory has never been opened, so there is no absence to credit and
    // counting starts now.
    GM::saveTimeMakeProduct.reset();
    Open();
    EXPECT_EQ(*GM::saveTimeMakeProduct, SavedNow());
    EXPECT_EQ(GM::amountProduct, 0);
}

TEST_F(FactoryPanel, SellingShowsTheBonusPaysThroughTheCoinFlightAndCloses) {
    GM::amountProduct = 40;
    MadeSecondsAgo(0);
    SystemFactory* p = Open();
    // 40 jams at 25 are 1000 coins, and the level 0 bonus of 10 percent adds 100. The sale drops
    // both as a single sum of 1100.
    EXPECT_EQ(p->textSell->text, "1000<color=#14FF0B>(+100)</color>");
    ASSERT_TRUE(Tap(p->gameObject(), "Sell"));
    EXPECT_EQ(GM::amountProduct, 0);
    EXPECT_EQ(screen->droppedCoins, std::vector<int>({1100}));
    w.RunSeconds(0.3);
    EXPECT_TRUE(w.engine.FindAll<SystemFactory>().empty());
    EXPECT_EQ(screen->Count("TriggerHide"), 1);

    // An empty store sells nothing and stays open.
    p = Open();
    EXPECT_EQ(p->textSell->text, "0");
    // The button can still be pressed with an empty store, so it is the handler that must drop no
    // coins and leave the panel open.
    ASSERT_TRUE(Tap(p->gameObject(), "Sell"));
    EXPECT_EQ(screen->droppedCoins.size(), 1u);
    EXPECT_FALSE(w.engine.FindAll<SystemFactory>().empty());
}

// A stored count far past the store's size sells for the most coins an int holds, never a
// negative sum, and a capacity level near the limit holds the capacity there.
TEST_F(FactoryPanel, StoredCountsNearTheIntLimitSellForTheMostCoinsAnIntHolds) {
    GM::amountProduct = 2000000000;
    // The four levels are product, speed, quality and capacity. Capacity would be 100 + 20 *
    // INT_MAX and the sale 2000000000 * 25 plus 40 percent, both far beyond an int, so each has to
    // stop at INT_MAX.
    GM::levelUpgradeFactory = {0, 0, 3, INT_MAX};
    MadeSecondsAgo(0);
    SystemFactory* p = Open();
    EXPECT_EQ(p->maxProduct, INT_MAX);
    EXPECT_EQ(p->priceSell, INT_MAX);
    ASSERT_TRUE(Tap(p->gameObject(), "Sell"));
    EXPECT_EQ(screen->droppedCoins, std::vector<int>({INT_MAX}));
}

TEST_F(FactoryPanel, GemsBuyTheNextProductInOrderUntilTheLast) {
    GM::amountProduct = 10;
    GM::totalGem = 60;
    MadeSecondsAgo(0);
    SystemFactory* p = Open();
    auto buyShown = [&](int i) { return Shown(p->buttonBuyProduct[i].Get()); };
    EXPECT_FALSE(buyShown(0));
    EXPECT_TRUE(Shown(p->checkBuyProduct[0].Get()));
    EXPECT_TRUE(buyShown(1));
    EXPECT_FALSE(buyShown(2));
    EXPECT_EQ(p->textPriceAllProduct[1]->textPrice->text, "20");
    EXPECT_EQ(p->textBuyProduct[1]->GetComponent<engine::LocalizedText>()->value, "40");
    EXPECT_TRUE(p->textBuyProduct[2]->text.empty());
    // The selection mark hangs two levels below its product's box, and it must move when another
    // product is bought.
    EXPECT_EQ(p->selected->parent()->parent(), p->allProduct[0].Get());
    ASSERT_TRUE(Tap(p->gameObject(), "BuyProduct"));
    // 60 gems less 20 for juice leaves 40. The ten units in store are now worth juice's 40 each,
    // so 400 and a bonus of 40.
    EXPECT_EQ(GM::totalGem, 40);
    EXPECT_EQ(GM::levelUpgradeFactory[0], 1);
    EXPECT_EQ(p->textSell->text, "400<color=#14FF0B>(+40)</color>");
    EXPECT_EQ(p->imgProduct->sprite, game::FactoryPanelTemplate::ProductPicture("juice"));
    EXPECT_EQ(p->selected->parent()->parent(), p->allProduct[1].Get());
    // 40 gems are short of bread's 50: the button is dimmed and the handler does nothing.
    EXPECT_FALSE(Tap(p->gameObject(), "BuyProduct"));
    p->OnclickBuyProduct();
    EXPECT_EQ(GM::levelUpgradeFactory[0], 1);
    GM::totalGem = 50;
    // The button takes up the new gem total as a frame runs, so a tap before this frame would
    // still find it dimmed.
    w.RunFrames(1);
    ASSERT_TRUE(Tap(p->gameObject(), "BuyProduct"));
    EXPECT_EQ(GM::levelUpgradeFactory[0], 2);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(buyShown(i)) << i;
    EXPECT_FALSE(Tap(p->gameObject(), "BuyProduct"));
}

TEST_F(FactoryPanel, UpgradesCostGemsLinearlyAndStopAtTheirCap) {
    GM::totalGem = 100;
    // Speed is at level 1 and quality at its cap of 3, so the time is the second entry, 8, and the
    // bonus the fourth, 40.
    GM::levelUpgradeFactory = {0, 1, 3, 0};
    MadeSecondsAgo(0);
    SystemFactory* p = Open();
    EXPECT_FLOAT_EQ(p->timeMakeMax, 8);
    EXPECT_FLOAT_EQ(p->percentSell, 40);
    ASSERT_TRUE(Tap(p->gameObject(), "Tab1"));
    // The chosen tab's own button is switched off, which marks it as the open one.
    EXPECT_FALSE(p->tabs->buttonAll[1]->interactable());
    EXPECT_EQ(p->priceUpgradeFactory[0], 5 + 2 * 1);
    EXPECT_EQ(p->lineUpgradeFactory[2]->buy->textPrice->text, "7");
    EXPECT_TRUE(Shown(p->lineUpgradeFactory[1]->capMark.Get()));
    EXPECT_FALSE(Shown(&p->lineUpgradeFactory[1]->buy->gameObject()));
    EXPECT_FLOAT_EQ(p->lineUpgradeFactory[1]->levelFill->fillAmount, 1);
    // The buy button is hidden at the cap, so the handler is called directly to show that it takes
    // no gems either.
    p->OnclickUpQuality();
    EXPECT_EQ(GM::totalGem, 100);

    float countdown = p->timeMake;
    ASSERT_TRUE(Tap(p->gameObject(), "Speed/Buy"));
    EXPECT_EQ(GM::totalGem, 93);
    EXPECT_FLOAT_EQ(p->timeMakeMax, 6);
    // A faster step applies from the next unit on; the countdown under way is left as it was.
    EXPECT_FLOAT_EQ(p->timeMake, countdown);
    ASSERT_TRUE(Tap(p->gameObject(), "Capacity/Buy"));
    // Capacity at level 0 costs 7 + 2 * 0 = 7, so 93 falls to 86. The store grows from 100 to 120
    // and the next level costs 7 + 2 * 1 = 9.
    EXPECT_EQ(GM::totalGem, 86);
    EXPECT_EQ(p->maxProduct, 120);
    EXPECT_EQ(p->priceUpgradeFactory[2], 9);
}

// Closing the game: the state is saved, a new run loads it two minutes later and the factory has
// made what those minutes make.
TEST(FactoryAcrossARestart, TheTimeTheGameWasNotRunningIsCredited) {
    testing_world::TestWorld w;
    w.engine.templates().Register(game::SystemFactory::kPath,
                                  [](engine::GameObject& root) { game::FactoryPanelTemplate::Build(root, Tuning()); });
    w.engine.CreateObject("SaveGame")->AddComponent<game::SaveGameController>();
    auto openAndClose = [&w] {
        auto* o = w.engine.Instantiate(game::SystemFactory::kPath, nullptr);
        w.RunFrames(1);
        int amount = GM::amountProduct;
        w.engine.Destroy(o);
        w.RunFrames(1);
        return amount;
    };
    // The first opening only sets the stamp, which is what the save below must carry into the next
    // run.
    EXPECT_EQ(openAndClose(), 0);
    ASSERT_TRUE(game::SaveGameController::SaveGame());
    // Clearing the values in memory makes sure that the stamp found later comes from the save.
    GM::ResetToDefaults();
    w.clock->Advance(120);
    // The old controller has to be gone at once, before the next line adds its successor, which
    // loads the save as a new run would.
    w.engine.DestroyImmediate(&game::SaveGameController::Instance()->gameObject());
    w.engine.CreateObject("SaveGame")->AddComponent<game::SaveGameController>();
    // 120 s at 10 s a unit makes 12.
    EXPECT_EQ(openAndClose(), 12);
}

TEST(FactoryTuningFile, ShippedValuesLoadAndEveryLevelNeedsItsTimeAndBonus) {
    game::FactoryTuning t = game::Tuning<game::FactoryTuning>();
    EXPECT_GE(t.products.size(), 2u);
    engine::test::TempDir dir;
    // A top level of 2 needs three entries, for levels 0 to 2. The bonuses have three but the
    // times only two, so the error must name timeMakeProduct.
    std::ofstream(dir / "factory.json") << R"({"products": [{"name": "jam", "priceGem": 0, "priceSell": 4}],
        "maxLevelUpFactory": 2, "priceBase": [1, 2, 3], "priceUp": 1, "timeMakeProduct": [10, 9],
        "percentSellProduct": [0, 5, 10], "upCapacityFactory": 20})";
    std::string error = testing_world::DataErrorOf([&] { game::FactoryTuning::LoadFrom(dir.Path()); });
    EXPECT_NE(error.find("factory.json"), std::string::npos) << error;
    EXPECT_NE(error.find("timeMakeProduct"), std::string::npos) << error;
}

}  // namespace
