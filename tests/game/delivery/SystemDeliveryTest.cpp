/*
 * Checks the hiring of the two delivery farmers, 0 for the selling one and 1 for the quest one.
 * The panel tests open the panel with a farmer's number, press a free, gem or advert button, and
 * read the outcome from GameManager's static fields and from the calls the fake screen recorded. A
 * free hire spends that farmer's entry in firstTimeDelivery, while gems and adverts leave it
 * alone. The last test drives the real scene, where touching the farmer first offers the hire and
 * later starts the sale.
 */
#include <gtest/gtest.h>

#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/core/GameManager.h"
#include "game/delivery/DeliveryPanelTemplate.h"
#include "game/delivery/DeliveryTuning.h"
#include "game/delivery/SystemDelivery.h"
#include "game/economy/FarmerShop.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/templates/GameplayTemplate.h"
#include "game/ui/kit/PriceButton.h"
#include "game/upgrade/SystemUpgrade.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"
#include "tests/game/upgrade/PanelFixture.h"

using game::SystemDelivery;
using GM = game::GameManager;

using panel_test::Shown;
using panel_test::Tap;

namespace {

class DeliveryPanel : public panel_test::PanelFixture {
  protected:
    // The panel is built from tuning made here, which fixes the gem price at 4 whatever the
    // shipped file says. The gem totals in these tests rest on that number.
    DeliveryPanel() {
        w.engine.templates().Register(game::SystemDelivery::kPath, [](engine::GameObject& root) {
            game::DeliveryTuning t;
            t.priceGem = 4;
            game::DeliveryPanelTemplate::Build(root, t);
        });
    }
    SystemDelivery* Open(int id) {
        return PanelFixture::Open<SystemDelivery>(game::SystemDelivery::kPath,
                                                  [id](SystemDelivery& p) { p.SetDelivery(id); });
    }
    // Runs 0.3 s for the panel to slide out and be destroyed, then wants exactly one TriggerHide
    // in the whole record. A test that closes a second panel has to clear screen->calls first, or
    // the count is 2.
    bool Closed() {
        w.RunSeconds(0.3);
        return w.engine.FindAll<SystemDelivery>().empty() && screen->Count("TriggerHide") == 1;
    }
};

TEST_F(DeliveryPanel, TheFirstHireOfTheSellingFarmerIsFreeAndWaitsForTheNextVisit) {
    SystemDelivery* p = Open(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(screen->Count("TriggerUIShowNoBlade"), 1);
    // buttonAll[0] holds the paid choices and buttonAll[1] the free one. Just one of the two is
    // shown, chosen by this farmer's firstTimeDelivery entry.
    EXPECT_FALSE(Shown(p->buttonAll[0].Get()));
    EXPECT_TRUE(Shown(p->buttonAll[1].Get()));
    EXPECT_EQ(p->imageDelivery->sprite, game::DeliveryPanelTemplate::kPictureSell);
    EXPECT_EQ(p->textDelivery->GetComponent<engine::LocalizedText>()->term, "Upgrade/Delivery_0");
    EXPECT_EQ(p->textPriceGem->textPrice->text, "4");
    w.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(p->rectTrans->anchoredPosition.y, 250);
    ASSERT_TRUE(Tap(p->gameObject(), "FreeHire"));
    EXPECT_EQ(GM::deliverySell, 1);
    EXPECT_EQ(GM::firstTimeDelivery, std::vector<int>({1, 0}));
    // The selling farmer is hired but not sent off, so no hand-over call is recorded. The quest
    // farmer's free hire differs here and hands over at once.
    EXPECT_EQ(screen->Count("PlayerConOpenSellFarmer"), 0);
    EXPECT_TRUE(Closed());
}

TEST_F(DeliveryPanel, TheFreeHireOfTheQuestFarmerHandsTheLoadOverAtOnce) {
    SystemDelivery* p = Open(1);
    EXPECT_EQ(p->imageDelivery->sprite, game::DeliveryPanelTemplate::kPictureQuest);
    ASSERT_TRUE(Tap(p->gameObject(), "FreeHire"));
    EXPECT_EQ(GM::deliveryQuest, 1);
    EXPECT_EQ(GM::deliverySell, 0);
    EXPECT_EQ(GM::firstTimeDelivery, std::vector<int>({0, 1}));
    EXPECT_EQ(screen->Count("PlayerConOpenQuestFarmer"), 1);
    // A second press while the panel slides out hands nothing over again.
    ASSERT_TRUE(Tap(p->gameObject(), "FreeHire"));
    EXPECT_EQ(screen->Count("PlayerConOpenQuestFarmer"), 1);
    EXPECT_TRUE(Closed());
}

TEST_F(DeliveryPanel, OnceTheFreeHireIsUsedGemsOrAnAdvertHireAndHandOver) {
    // An entry of 1 means that farmer's free hire is used up, which brings up the gem and advert
    // buttons.
    GM::firstTimeDelivery = {1, 1};
    GM::totalGem = 5;
    SystemDelivery* p = Open(0);
    EXPECT_TRUE(Shown(p->buttonAll[0].Get()));
    EXPECT_FALSE(Shown(p->buttonAll[1].Get()));
    ASSERT_TRUE(Tap(p->gameObject(), "GemHire"));
    // 5 gems less the price of 4 leaves 1, which is too little for the second farmer below.
    EXPECT_EQ(GM::totalGem, 1);
    EXPECT_EQ(GM::deliverySell, 1);
    EXPECT_EQ(screen->Count("PlayerConOpenSellFarmer"), 1);
    EXPECT_TRUE(Closed());

    // One gem is too few: the gem button is dimmed, and its handler does nothing.
    p = Open(1);
    EXPECT_FALSE(Tap(p->gameObject(), "GemHire"));
    // Calling the handler directly goes past the dimmed button and shows that the handler checks
    // the price itself.
    p->OnclickUseGem();
    EXPECT_EQ(GM::totalGem, 1);
    EXPECT_EQ(GM::deliveryQuest, 0);
    // No advert ready: the advert button waits for one.
    ads->SetReady(engine::AdFormat::Rewarded, false);
    // The advert button looks at readiness as frames run, so a frame is needed after each change
    // before the button is tapped.
    w.RunFrames(1);
    EXPECT_FALSE(Tap(p->gameObject(), "VideoHire"));
    AdvertReady();
    w.RunFrames(1);
    ASSERT_TRUE(Tap(p->gameObject(), "VideoHire"));
    EXPECT_EQ(GM::deliveryQuest, 1);
    EXPECT_EQ(screen->Count("PlayerConOpenQuestFarmer"), 1);
    std::string placement;
    // The loop keeps the placement of the last rewarded advert shown, the one for the quest
    // farmer.
    for (const auto& c : ads->calls())
        if (c.op == "ShowRewarded") placement = c.placement;
    EXPECT_EQ(placement, "R_FarmerQuest");
}

// The free first hire is spent by the free button only: a farmer hired with gems or an advert
// leaves both free hires as they were, even one still open.
TEST_F(DeliveryPanel, AGemOrAdvertHireLeavesTheFreeHiresAsTheyWere) {
    AdvertReady();
    for (int farmer : {0, 1})
        for (bool gems : {true, false}) {
            SCOPED_TRACE(std::to_string(farmer) + (gems ? " gems" : " advert"));
            // The hires and gems are static and would carry over from the round before, so each of
            // the four farmer and payment pairs starts from the same values.
            GM::firstTimeDelivery = {0, 0};
            GM::deliverySell = GM::deliveryQuest = 0;
            GM::totalGem = 10;
            SystemDelivery* p = Open(farmer);
            // The handlers are called directly because the paid buttons are hidden while the free
            // hire is still open.
            if (gems)
                p->OnclickUseGem();
            else
                p->OnclickWatchVideo();
            EXPECT_EQ(farmer == 0 ? GM::deliverySell : GM::deliveryQuest, 1);
            EXPECT_EQ(GM::firstTimeDelivery, std::vector<int>({0, 0}));
            EXPECT_TRUE(Closed());
            // Closed expects a single TriggerHide, so the record is emptied before the next round
            // opens its panel.
            screen->calls.clear();
        }
}

TEST_F(DeliveryPanel, AnAdvertThatEndsAfterThePanelClosedHiresNobody) {
    GM::firstTimeDelivery = {1, 1};
    AdvertReady();
    // The advert now stays on screen until FinishShowing, which leaves time to close the panel
    // while it plays.
    ads->closeAtOnce = false;
    SystemDelivery* p = Open(0);
    ASSERT_TRUE(Tap(p->gameObject(), "VideoHire"));
    ASSERT_TRUE(Tap(p->gameObject(), "Close"));
    EXPECT_TRUE(Closed());
    int watched = GM::totalWatchAds;
    ads->FinishShowing();
    EXPECT_EQ(GM::deliverySell, 0);
    EXPECT_EQ(screen->Count("PlayerConOpenSellFarmer"), 0);
    // The advert was watched to its end and counts as watched, even though the panel that would
    // have given the hire is gone.
    EXPECT_EQ(GM::totalWatchAds, watched + 1);
}

// In the real scene: the farmer's circle opens the panel, the free hire waits, the next visit sells
// through the farmer, and a speed bought in the upgrade hut shows on the next map.
TEST(DeliveryInScene, FreeHireThenTheNextVisitSellsThroughTheFarmerAndBoughtSpeedShowsNextMap) {
    testing_world::TestWorld w;
    // The designer tables are copied at their holder's start, before the scene is built.
    auto* data = w.engine.CreateObject("DataGame")->AddComponent<game::DataGame>();
    game::DataGameLoader::Load(*data);
    // The tables' holder must outlast both LoadSceneNow calls below, or the second map would have
    // no data to work from.
    w.engine.KeepAcrossLoads(&data->gameObject());
    w.RunFrames(1);
    game::GameplayTemplate::Register(w.engine);
    w.engine.RegisterScene("GamePlay", [](engine::Engine& e) { game::GameplayTemplate::Build(e); });
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    auto* context = game::GameplayContext::Current();
    game::PlayerController* player = context->player.Get();
    game::FarmerShop* farmer = w.engine.FindFirst<game::FarmerShop>();
    ASSERT_TRUE(player && farmer);
    const float baseSpeed = farmer->speed;
    // The farmer's area as the player's contact reaches it.
    auto touch = [&] { game::Features::Area(farmer->gameObject().tag())->touch(*context, farmer->gameObject()); };
    GM::totalFruit = {5, 0, 0};
    GM::totalPointFruit = 10;
    GM::totalCoin = 0;
    // Past the tutorial, which keeps the farmers from offering their hire.
    GM::tutorial = game::TutorialStep::kDone;
    touch();
    w.RunFrames(1);
    auto panels = w.engine.FindAll<SystemDelivery>();
    ASSERT_EQ(panels.size(), 1u);
    ASSERT_TRUE(panel_test::Tap(panels[0]->gameObject(), "FreeHire"));
    w.RunSeconds(3);
    EXPECT_TRUE(w.engine.FindAll<SystemDelivery>().empty());
    // Three seconds after the free hire the five fruits are still there: hiring alone starts no
    // sale.
    EXPECT_EQ(GM::totalFruit[0], 5);
    touch();
    // The fruit leaves the player at the touch, but the coins are checked only after 4.5 s, when
    // the farmer has done his walk.
    EXPECT_EQ(GM::totalFruit[0], 0);
    w.RunSeconds(1.5);
    EXPECT_TRUE(farmer->IsWalking());
    w.RunSeconds(3);
    // Five units of the stage's first row at their price.
    EXPECT_EQ(GM::totalCoin,
              5 * game::DataGame::PriceOf(game::DataGame::QuestsOfStage(GM::stage)[0].idFruit)->priceFruit);
    EXPECT_TRUE(w.engine.FindAll<SystemDelivery>().empty());

    GM::totalCoin = 1000000;
    context->screen->ShowUIUpgrade();
    w.RunFrames(1);
    auto* upgrade = w.engine.FindFirst<game::SystemUpgrade>();
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(panel_test::Tap(upgrade->gameObject(), "Tab2"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(panel_test::Tap(upgrade->gameObject(), "FarmerSell/Buy"));
    // The levels bought do not reach the farmer already in the scene; his speed is worked out when
    // a map is built.
    EXPECT_EQ(farmer->speed, baseSpeed);
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    // The old pointer belongs to the scene that was just replaced, so the farmer must be looked up
    // again. Five levels at 0.12 each add 0.6 to his speed.
    farmer = w.engine.FindFirst<game::FarmerShop>();
    EXPECT_FLOAT_EQ(farmer->speed, baseSpeed + 5 * 0.12f);
}

}  // namespace
