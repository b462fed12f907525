/*
 * Opens the shop panel by itself on a recording screen and a scripted advert service, and checks
 * what its buttons do to gems, adverts and owned items. The state lives in static GameManager
 * fields, which the tests set and read directly, while the panel's own fields show what the player
 * would see. Effects on the rest of the game are checked as named calls counted on the screen.
 * Most tests go through Press, which fails on a dimmed button, and call a handler directly where
 * the refusal behind the button matters too. The last test leaves the panel and checks the shop's
 * data file against the skins.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/io/AssetPaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/TuningRegistry.h"
#include "game/economy/PetController.h"
#include "game/shop/ShopTuning.h"
#include "game/shop/SystemShop.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/kit/TabStrip.h"
#include "tests/game/shop/PanelFixture.h"
#include "tests/support/DataErrorOf.h"
#include "tests/support/TempDir.h"

using namespace game;
using GM = GameManager;
using testing_world::Press;
using testing_world::Shown;

namespace {
class Shop : public testing_world::PanelFixture {
  protected:
    SystemShop* OpenShop() { return Open<SystemShop>(SystemShop::kPath); }
    // One frame is shared by the effects and moved under the worn one, so an effect counts as worn
    // when the frame exists, is active and has that effect's transform as its parent. With nothing
    // worn the frame is still there but inactive.
    static bool Equipped(SystemShop& s, int effect) {
        auto* frame = s.selectedEffect.Get();
        return frame && frame->gameObject().activeSelf() && frame->parent() == s.transEffectAll[effect].Get();
    }
};
}  // namespace

TEST_F(Shop, ANewGameOwnsTheFirstSkinAndNoEffect) {
    SystemShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(GM::levelSkin[0], 1);
    EXPECT_EQ(GM::idEffect, -1);
    EXPECT_FALSE(shop->selectedEffect->gameObject().activeSelf());
    EXPECT_EQ(screen->Count("TriggerUIShow"), 1);
    // The skins tab is open, its button marked and not pressable.
    EXPECT_TRUE(Shown(shop->tabs->systemAll[0]));
    EXPECT_FALSE(Shown(shop->tabs->systemAll[1]));
    EXPECT_FALSE(shop->tabs->buttonAll[0]->interactable());
    EXPECT_TRUE(shop->tabs->buttonAll[1]->interactable());
    EXPECT_FLOAT_EQ(shop->tabs->buttonAll[0]->GetComponent<engine::Image>()->color.a, 0.8f);
    // Every skin but the first shows its padlock.
    EXPECT_FALSE(Shown(shop->lockSkin[0]));
    EXPECT_TRUE(Shown(shop->lockSkin[1]));
    // The panel slides up to rest at 500.
    w.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(shop->rectTrans->anchoredPosition.y, 500);
}

TEST_F(Shop, AdvertPointsUnlockAnEffectInsteadOfGems) {
    GM::totalWatchAds = 7;
    SystemShop* shop = OpenShop();
    // The cap is set by hand so the sums don't depend on the data file, and SetInfoEffect redraws
    // the panel with it. Seven points against five read 7/5, with the bar held at 1 rather than
    // 1.4.
    shop->maxUnlockEff = 5;
    shop->SetInfoEffect();
    ASSERT_TRUE(Press(*shop, "Tab1"));
    EXPECT_EQ(shop->textCountWatchAds->text, "7/5");
    EXPECT_FLOAT_EQ(shop->imgSlideWatchAds->fillAmount, 1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Shown(shop->buttonUnlockEffect[i])) << i;
        EXPECT_FALSE(Shown(shop->buttonBuyEffect[i])) << i;
    }
    // Unlocking spends five of the seven points. The two left no longer pay for an effect, so the
    // unlock buttons go and the bar falls to 2/5 = 0.4.
    ASSERT_TRUE(Press(*shop, "Unlock4"));
    EXPECT_EQ(GM::levelEffect[4], 1);
    EXPECT_EQ(GM::totalWatchAds, 2);
    // Owned, not worn: its use button shows, the buy buttons are back for the others.
    EXPECT_EQ(GM::idEffect, -1);
    EXPECT_TRUE(Shown(shop->buttonUseEffect[4]));
    EXPECT_FALSE(Shown(shop->buttonUnlockEffect[4]));
    EXPECT_TRUE(Shown(shop->buttonBuyEffect[0]));
    EXPECT_FALSE(Shown(shop->buttonUnlockEffect[0]));
    EXPECT_EQ(shop->textCountWatchAds->text, "2/5");
    EXPECT_FLOAT_EQ(shop->imgSlideWatchAds->fillAmount, 0.4f);

    ASSERT_TRUE(Press(*shop, "Use4"));
    EXPECT_EQ(GM::idEffect, 4);
    EXPECT_TRUE(Equipped(*shop, 4));
    EXPECT_FALSE(Shown(shop->buttonUseEffect[4]));
    EXPECT_EQ(screen->Count("BladeInstaceEffect"), 1);
}

// What a later build stored past today's skins, effects and pets (the store keeps it) is neither
// shown nor changed: the shop's lists stay its own, and buying writes only today's entries.
TEST_F(Shop, EntriesPastTodaysSkinsEffectsAndPetsAreLeftAsStored) {
    // The usual sizes are 15 skins, 10 effects and 3 pets, so these entries land at skin index 15,
    // effect indexes 10 and 11, and pet index 3. The 199 gems pay for exactly one effect.
    GM::levelSkin.push_back(3);
    GM::levelEffect.insert(GM::levelEffect.end(), {0, 1});
    GM::levelPet.push_back(0);
    GM::watchAdsPet.push_back(9);
    GM::totalGem = 199;
    SystemShop* shop = OpenShop();
    ASSERT_TRUE(Press(*shop, "Tab1"));
    ASSERT_TRUE(Press(*shop, "Buy2"));
    ASSERT_TRUE(Press(*shop, "Tab2"));
    EXPECT_EQ(GM::levelSkin.size(), 16u);
    EXPECT_EQ(GM::levelSkin[15], 3);
    // Index 2 is the purchase and index 11 the stored extra. A shop that resized its lists or
    // walked past its own ten effects would change the length or the tail.
    EXPECT_EQ(GM::levelEffect, (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(GM::levelPet, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(GM::watchAdsPet, (std::vector<int>{0, 0, 0, 9}));
}

TEST_F(Shop, AnEffectCosts199GemsAndOneGemLessBuysNothing) {
    struct Case {
        int gems;
        bool bought;
    };
    // Both sides of the price are tried: 198 gems must leave everything as it was, 199 must end at
    // 0 gems with effect 2 owned and worn.
    for (Case c : {Case{198, false}, Case{199, true}}) {
        GM::totalGem = c.gems;
        GM::levelEffect = std::vector<int>(10, 0);
        GM::idEffect = -1;
        // The recorded calls carry over between rounds, so they are cleared for the
        // BladeInstaceEffect count to belong to this round alone.
        screen->calls.clear();
        SystemShop* shop = OpenShop();
        ASSERT_EQ(shop->priceEffect, 199);
        ASSERT_TRUE(Press(*shop, "Tab1"));
        // Too few gems dim the button; the handler refuses as well.
        EXPECT_EQ(Press(*shop, "Buy2"), c.bought) << c.gems;
        // The dimmed button never reaches the handler, so it is called directly to prove that it
        // checks the gems itself.
        if (!c.bought) shop->OnclickBuyEffect(2);
        EXPECT_EQ(GM::totalGem, c.bought ? 0 : c.gems) << c.gems;
        EXPECT_EQ(GM::levelEffect[2], c.bought ? 1 : 0) << c.gems;
        EXPECT_EQ(GM::idEffect, c.bought ? 2 : -1) << c.gems;
        EXPECT_EQ(Equipped(*shop, 2), c.bought) << c.gems;
        EXPECT_EQ(screen->Count("BladeInstaceEffect"), c.bought ? 1 : 0) << c.gems;
        // The panel is destroyed and a frame run before the next round, so the next OpenShop
        // starts from the new gem count and not beside the old panel.
        w.engine.Destroy(&shop->gameObject());
        w.RunFrames(1);
    }
}

TEST_F(Shop, TheTenthPetAdvertBringsThePet) {
    // Eight of ten watched: the first press makes nine and must bring nothing, the second makes
    // ten, grants the pet and sets its count back to 0.
    GM::watchAdsPet = {0, 8, 0};
    SystemShop* shop = OpenShop();
    EXPECT_EQ(shop->textCountWatchAdsPet[1]->text, "8/10");
    ASSERT_TRUE(Press(*shop, "Tab2"));
    ASSERT_TRUE(Press(*shop, "Pet1/Video"));
    EXPECT_EQ(GM::watchAdsPet[1], 9);
    EXPECT_FLOAT_EQ(shop->imgSlideWatchAdsPet[1]->fillAmount, 0.9f);
    EXPECT_EQ(screen->Count("InstancePet"), 0);
    EXPECT_EQ(ads->CountCalls("ShowRewarded"), 1);
    for (const auto& call : ads->calls())
        if (call.op == "ShowRewarded") {
            EXPECT_EQ(call.placement, "R_Booster_Pet");
        }

    ASSERT_TRUE(Press(*shop, "Pet1/Video"));
    EXPECT_EQ(GM::levelPet, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(GM::watchAdsPet[1], 0);
    EXPECT_EQ(screen->Count("InstancePet"), 1);
    EXPECT_FALSE(Shown(shop->buttonWatchPet[1]));
    EXPECT_TRUE(Shown(shop->soldPet[1]));
    EXPECT_TRUE(Shown(shop->buttonWatchPet[0]));
    // Each advert watched also earns an effect point.
    EXPECT_EQ(GM::totalWatchAds, 2);

    // A count from a store at the int limit brings its pet with the next advert.
    GM::watchAdsPet[2] = INT_MAX;
    ASSERT_TRUE(Press(*shop, "Pet2/Video"));
    EXPECT_EQ(GM::levelPet, (std::vector<int>{0, 1, 1}));
}

TEST_F(Shop, APetAdvertFinishingAfterTheShopClosedIsNotCounted) {
    // The advert stays open until FinishShowing, which lets the shop be closed and destroyed
    // first. The reward callback then arrives with no panel behind it.
    ads->closeAtOnce = false;
    SystemShop* shop = OpenShop();
    ASSERT_TRUE(Press(*shop, "Tab2"));
    ASSERT_TRUE(Press(*shop, "Pet0/Video"));
    ASSERT_TRUE(Press(*shop, "Close"));
    w.RunSeconds(0.5);
    ASSERT_EQ(w.engine.FindFirst<SystemShop>(), nullptr);
    ads->FinishShowing();
    EXPECT_EQ(GM::watchAdsPet, (std::vector<int>{0, 0, 0}));
    // The effect point is still earned because it does not depend on the panel; the pet's count
    // stays at 0.
    EXPECT_EQ(GM::totalWatchAds, 1);
}

TEST_F(Shop, SkinsUnlockAndLevelUpWithGemsUpToTheCap) {
    SystemShop* shop = OpenShop();
    int price = shop->priceUnlock[3];
    ASSERT_GT(price, 0);
    // One gem short of the unlock price. The skin can still be tried and its price read, but
    // neither the button nor a direct call to the handler may sell it.
    GM::totalGem = price - 1;
    ASSERT_TRUE(Press(*shop, "Skin3"));
    EXPECT_EQ(screen->Count("JoytickTrySkin"), 1);
    EXPECT_TRUE(Shown(shop->systemPickAndUpgrade[1]));
    EXPECT_EQ(shop->textName->text, "Gardener");
    EXPECT_EQ(shop->textUpgrade->text, "Unlock");
    EXPECT_EQ(shop->textPriceUpgrade->text, std::to_string(price));
    // Skin 3 adds boost seconds: its level-1 bonus before it is owned.
    EXPECT_EQ(shop->textDes->text, "Boost time +" + std::to_string(DataGame::listDataSkin[3]->data[0]) + "s");
    EXPECT_FALSE(Shown(shop->barSlide));
    EXPECT_FALSE(Press(*shop, "Upgrade/Price"));
    shop->OnclickUpgradeSkin();
    EXPECT_EQ(GM::levelSkin[3], 0);
    EXPECT_EQ(GM::idSkin, 0);

    GM::totalGem = price + 1000;
    // The gems are changed from outside the shop, so a frame runs for the button to become
    // pressable before it is pressed.
    w.RunFrames(1);
    ASSERT_TRUE(Press(*shop, "Upgrade/Price"));
    EXPECT_EQ(GM::levelSkin[3], 1);
    EXPECT_EQ(GM::idSkin, 3);
    EXPECT_EQ(GM::totalGem, 1000);
    EXPECT_EQ(screen->Count("JoytickChangeSkin"), 1);
    EXPECT_FALSE(Shown(shop->lockSkin[3]));
    EXPECT_EQ(shop->textUpgrade->text, "Upgrade");
    EXPECT_EQ(shop->textPriceUpgrade->text, std::to_string(shop->priceUpgrade[1]));
    EXPECT_FLOAT_EQ(shop->imgSlide->fillAmount, 1.0f / shop->maxLevelUpgrade);

    int spent = 0;
    // Going from level n to n+1 costs priceUpgrade[n], so the sum runs from 1 to the cap minus
    // one. With a cap of 5 that is four presses paying entries 1 to 4, and four
    // PlayerConChangeInfo calls. The 1000 gems left after the unlock have to cover them.
    for (int level = 1; level < shop->maxLevelUpgrade; ++level) spent += shop->priceUpgrade[level];
    for (int level = 1; level < shop->maxLevelUpgrade; ++level) ASSERT_TRUE(Press(*shop, "Upgrade/Price"));
    EXPECT_EQ(GM::levelSkin[3], shop->maxLevelUpgrade);
    EXPECT_EQ(GM::totalGem, 1000 - spent);
    EXPECT_EQ(screen->Count("PlayerConChangeInfo"), shop->maxLevelUpgrade - 1);
    // At the cap the button gives way to the mark.
    EXPECT_FALSE(Shown(shop->buttonUpgrade));
    EXPECT_TRUE(Shown(shop->buttonMAX));
    EXPECT_EQ(shop->textDes->text, "Boost time +" + std::to_string(DataGame::listDataSkin[3]->data.back()) + "s");
}

TEST_F(Shop, TappingAnOwnedSkinWearsItAndAGiftSkinPointsToTheDailyReward) {
    GM::levelSkin[5] = 2;
    // Gems are plentiful, so a missing upgrade button on skin 8 comes from its special price and
    // not from a lack of gems.
    GM::totalGem = 100000;
    SystemShop* shop = OpenShop();
    ASSERT_TRUE(Press(*shop, "Skin5"));
    EXPECT_EQ(GM::idSkin, 5);
    ASSERT_TRUE(Press(*shop, "Back"));
    EXPECT_TRUE(Shown(shop->systemPickAndUpgrade[0]));

    ASSERT_EQ(shop->priceUnlock[8], ShopTuning::kPriceDailyReward);
    ASSERT_TRUE(Press(*shop, "Skin8"));
    EXPECT_EQ(GM::idSkin, 5);
    EXPECT_FALSE(Shown(shop->buttonUpgrade));
    EXPECT_TRUE(Shown(shop->buttonDailyReward));
    // A skin the shop does not sell shows neither.
    shop->priceUnlock[8] = ShopTuning::kPriceNotSold;
    // The price was swapped while skin 8 is still picked, so the info has to be drawn again for
    // the buttons to follow it. The same is done below when the price is put back.
    shop->SetInfoSkin();
    EXPECT_FALSE(Shown(shop->buttonUpgrade));
    EXPECT_FALSE(Shown(shop->buttonDailyReward));
    shop->priceUnlock[8] = ShopTuning::kPriceDailyReward;
    shop->SetInfoSkin();

    ASSERT_TRUE(Press(*shop, "DailyReward"));
    EXPECT_EQ(screen->Count("OnclickDailyReward"), 1);
    EXPECT_EQ(GM::levelSkin[8], 0);
    w.RunSeconds(0.5);
    EXPECT_EQ(w.engine.FindFirst<SystemShop>(), nullptr);
}

TEST_F(Shop, ClosingPutsTheWornSkinBackAndSlidesAway) {
    SystemShop* shop = OpenShop();
    ASSERT_TRUE(Press(*shop, "Skin12"));
    EXPECT_EQ(GM::idSkin, 0);
    // Opening the shop and trying skin 12 have recorded calls of their own; clearing them lets the
    // exact order of the closing calls be compared.
    screen->calls.clear();
    ASSERT_TRUE(Press(*shop, "Close"));
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"TriggerBackCameraFollow", "JoytickChangeSkin"}));
    // A second tap while it slides does nothing more.
    Press(*shop, "Close");
    w.RunSeconds(0.5);
    EXPECT_EQ(w.engine.FindFirst<SystemShop>(), nullptr);
    // The camera and skin calls come at the press, TriggerHide and CheckShowAdsFull once the slide
    // is over. Each appears once, so the second tap added nothing.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"TriggerBackCameraFollow", "JoytickChangeSkin", "TriggerHide",
                                                       "CheckShowAdsFull"}));
}

TEST_F(Shop, DesignerValuesAreCheckedAgainstTheSkins) {
    ShopTuning t = Tuning<ShopTuning>();
    EXPECT_EQ(t.priceUnlock[8], -2);
    EXPECT_EQ(t.priceUnlock[9], -2);
    EXPECT_EQ(t.priceEffect, 199);

    // A skin short of a bonus for the top level stops the start-up check; play's own read of the
    // shop's file does not look at the skins.
    engine::test::TempDir dir;
    std::filesystem::copy(engine::AssetPaths::Resolve("data/shop.json"), dir / "shop.json");
    // Four bonuses are fewer than the shop's top level needs. The shop's own file is a good copy,
    // so the error has to name skins.json and its data field.
    dir.Write("skins.json", R"({"skins": [{"id": 0, "name": "Farmer", "type": 0, "data": [1, 2, 3, 4]}]})");
    std::string error = testing_world::DataErrorOf([&] { ShopTuning::CheckedFrom(dir.Path()); });
    EXPECT_NE(error.find("skins.json"), std::string::npos) << error;
    EXPECT_NE(error.find("data"), std::string::npos) << error;
    EXPECT_EQ(ShopTuning::LoadFrom(dir.Path()).maxLevelUpgrade, t.maxLevelUpgrade);
}
