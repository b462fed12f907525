/*
 * Plays the shop inside a loaded gameplay scene, so that a press in the shop is checked by its
 * effect on the joystick, the pets and the save. A test that needs a certain stage, gem total or
 * advert count sets those static GameManager fields before Load; it then opens the shop through
 * the gameplay UI and presses buttons by name or path.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/economy/PetController.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/shop/SystemShop.h"
#include "game/ui/TriggerUI.h"
#include "game/wiring/GameplayContext.h"
#include "tests/game/shop/PanelFixture.h"

using namespace game;
using GM = GameManager;

namespace {
class ShopScene : public testing_world::GameplaySceneFixture {
  protected:
    SystemShop* OpenShop(UIGameplay& ui) {
        ui.ShowUIShop();
        w.RunSeconds(0.6);
        return w.engine.FindFirst<SystemShop>();
    }
};
}  // namespace

TEST_F(ShopScene, ATriedSkinIsTakenOffWhenTheShopCloses) {
    GM::key_stage = 3;
    UIGameplay* ui = Load();
    ASSERT_NE(ui, nullptr);
    SystemShop* shop = OpenShop(*ui);
    ASSERT_NE(shop, nullptr);
    JoytickController* joystick = ui->joytickCon.Get();
    ASSERT_NE(joystick, nullptr);
    ASSERT_TRUE(testing_world::Press(*shop, "Skin10"));
    EXPECT_EQ(joystick->idSkinCurrent, 10);
    // Trying a skin changes what the joystick shows and leaves the worn skin alone, so closing has
    // a value to go back to.
    EXPECT_EQ(GM::idSkin, 0);
    ASSERT_TRUE(testing_world::Press(*shop, "Close"));
    EXPECT_EQ(joystick->idSkinCurrent, 0);
    w.RunSeconds(0.5);
    EXPECT_EQ(w.engine.FindFirst<SystemShop>(), nullptr);
    // The play area is back.
    EXPECT_TRUE(ui->triggerUI->joytickObject->activeSelf());
}

TEST_F(ShopScene, TheTenthAdvertsPetFollowsTheFarmerAtOnce) {
    // Nine adverts are one short of the ten a pet takes, so a single press must bring it.
    GM::watchAdsPet = {9, 0, 0};
    UIGameplay* ui = Load();
    SystemShop* shop = OpenShop(*ui);
    ASSERT_EQ(w.engine.FindAll<PetController>().size(), 0u);
    ASSERT_TRUE(testing_world::Press(*shop, "Tab2"));
    ASSERT_TRUE(testing_world::Press(*shop, "Pet0/Video"));
    auto pets = w.engine.FindAll<PetController>();
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0]->posPlayer.Get(), &GameplayContext::CurrentPlayer()->transform());
}

TEST_F(ShopScene, PurchasesAreInTheNextSave) {
    GM::key_stage = 3;
    GM::totalGem = 1000;
    UIGameplay* ui = Load();
    SystemShop* shop = OpenShop(*ui);
    ASSERT_TRUE(testing_world::Press(*shop, "Skin2"));
    ASSERT_TRUE(testing_world::Press(*shop, "Upgrade/Price"));
    ASSERT_TRUE(testing_world::Press(*shop, "Upgrade/Price"));
    ASSERT_TRUE(testing_world::Press(*shop, "Tab1"));
    ASSERT_TRUE(testing_world::Press(*shop, "Buy7"));
    int gems = GM::totalGem;
    // The first Upgrade/Price press unlocks skin 2, the second lifts it from level 1 to 2. Upgrade
    // prices are indexed by the level being left, hence priceUpgrade[1].
    ASSERT_EQ(gems, 1000 - shop->priceUnlock[2] - shop->priceUpgrade[1] - shop->priceEffect);

    SaveAndReload();
    EXPECT_EQ(GM::levelSkin[2], 2);
    EXPECT_EQ(GM::idSkin, 2);
    EXPECT_EQ(GM::levelEffect[7], 1);
    EXPECT_EQ(GM::idEffect, 7);
    EXPECT_EQ(GM::totalGem, gems);
}
