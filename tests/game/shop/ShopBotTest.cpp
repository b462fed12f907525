#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/core/TuningRegistry.h"
#include "game/shop/ShopTuning.h"
#include "tests/support/AppRun.h"
#include "tests/support/TempDir.h"

using namespace game;
using GM = GameManager;

// A player past the shop's stage with gems to spend, from a new save: the daily reward opens on
// the first start, the bot takes the day's gift, then walks to the shop and buys skins.
TEST(ShopBot, CollectsTheDaysGiftAndBuysSkinsWithItsGems) {
    engine::test::TempDir dir;
    auto result = testing_world::RunGame({"--headless", "--autoplay", "--seconds", "60", "--data-dir",
                                          dir.Path().string(), "--test-setup", "stage=3,gems=500"});
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_EQ(GM::bonusDailyRewards[0], 2);
    ShopTuning prices = Tuning<ShopTuning>();
    int spent = 0, bought = 0;
    for (int id = 1; id < ShopTuning::kSkinCount; ++id)
        if (GM::levelSkin[id] >= 1) {
            spent += prices.priceUnlock[id];
            ++bought;
        }
    EXPECT_GE(bought, 1);
    EXPECT_NE(GM::idSkin, 0);
    EXPECT_EQ(GM::totalGem, 500 + 5 - spent);
    // The cheapest first, until the gems run short of the next.
    for (int id = 1; id < ShopTuning::kSkinCount; ++id)
        if (GM::levelSkin[id] < 1 && prices.priceUnlock[id] >= 0) {
            EXPECT_LT(GM::totalGem, prices.priceUnlock[id]) << id;
        }
    EXPECT_EQ(testing_world::StoredText(dir / "prefs.sqlite", "levelSkin"), IntArrayCodec::Encode(GM::levelSkin));
}
