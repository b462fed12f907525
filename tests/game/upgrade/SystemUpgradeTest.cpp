#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/TuningRegistry.h"
#include "game/player/PlayerController.h"
#include "game/ui/kit/PriceButton.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"
#include "game/upgrade/SystemUpgrade.h"
#include "game/upgrade/UpgradePanelTemplate.h"
#include "game/upgrade/UpgradeTuning.h"
#include "tests/game/upgrade/PanelFixture.h"
#include "tests/support/DataErrorOf.h"
#include "tests/support/TempDir.h"

using game::SystemUpgrade;
using GM = game::GameManager;

using panel_test::Shown;
using panel_test::Tap;

namespace {

engine::Rect CanvasRect(engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->CanvasRect(); }

// The bases differ from line to line, so a price taken from the wrong line shows up as a wrong
// number. The tests below work out their sums from these values.
game::UpgradeTuning Tuning() {
    game::UpgradeTuning t;
    t.priceBase = {100, 200, 300};
    t.priceUp = 50;
    t.priceBaseCapacity = {10, 20};
    t.priceBaseDelivery = {1000, 2000};
    t.maxLevelUpBlade = 5;
    t.maxLevelUpCapacity = 4;
    t.maxLevelUpDelivery = 10;
    return t;
}

class UpgradePanel : public panel_test::PanelFixture {
  protected:
    UpgradePanel() {
        w.engine.templates().Register(game::SystemUpgrade::kPath, [](engine::GameObject& root) {
            game::UpgradePanelTemplate::Build(root, Tuning());
        });
    }
    SystemUpgrade* Open() { return PanelFixture::Open<SystemUpgrade>(game::SystemUpgrade::kPath); }
    static std::string PriceText(SystemUpgrade& p, int line) { return p.lineBlade[line]->buy->textPrice->text; }
};

// The price is base + priceUp * n(n + 1) / 2, with n = evolution * maxLevelUpBlade + level.
// Evolution 1 at level 1 gives n = 6, so 100 + 50 * 21 = 1150.
TEST(UpgradePrices, GrowWithTheTriangleOfTheLevelAndCountOnThroughEvolutions) {
    game::UpgradeTuning t = Tuning();
    t.priceBase = {100, 100, 100};
    struct Case {
        int evolution, level, price;
    } cases[] = {{0, 0, 100}, {0, 1, 150}, {0, 2, 250}, {0, 3, 400}, {1, 0, 850}, {1, 1, 1150}};
    for (const Case& c : cases) {
        GM::levelUpgradeBlade = {c.evolution, c.level, 0, 0};
        EXPECT_EQ(SystemUpgrade::PriceBlade(t, 0), c.price) << "evolution " << c.evolution << " level " << c.level;
    }
    // Capacity and delivery lines add their own base to the shared one; they know no evolution.
    GM::levelUpgradeBlade = {3, 0, 0, 0};
    GM::levelUpgradeCapacity = {0, 2};
    GM::levelUpgradeDelivery = {1, 0};
    EXPECT_EQ(SystemUpgrade::PriceCapacity(t, 0), 110);
    EXPECT_EQ(SystemUpgrade::PriceCapacity(t, 1), 100 + 20 + 150);
    EXPECT_EQ(SystemUpgrade::PriceDelivery(t, 0), 100 + 1000 + 50);
    // A level far past any designed curve is held at the int limit instead of wrapping negative.
    EXPECT_EQ(SystemUpgrade::LinePrice(100, 10000, 100000), INT_MAX);
}

TEST_F(UpgradePanel, OpensOnTheBladeTabWithPricesAndSlidesUp) {
    GM::totalCoin = 250;
    GM::levelUpgradeBlade = {0, 2, 0, 0};
    SystemUpgrade* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(screen->Count("TriggerUIShow"), 1);
    EXPECT_TRUE(Shown(p->tabs->systemAll[0].Get()));
    EXPECT_FALSE(Shown(p->tabs->systemAll[1].Get()));
    EXPECT_FALSE(p->tabs->buttonAll[0]->interactable());
    EXPECT_FLOAT_EQ(p->tabs->buttonAll[0]->GetComponent<engine::Image>()->color.r, 0.8f);
    EXPECT_TRUE(p->tabs->buttonAll[1]->interactable());
    // Spin speed at level 2 costs 250: affordable. Count and size cost 200 and 300.
    EXPECT_EQ(p->priceUpgradeBlade, std::vector<int>({250, 200, 300}));
    EXPECT_TRUE(Shown(&p->lineBlade[0]->buy->gameObject()));
    EXPECT_FALSE(Shown(&p->lineBlade[0]->video->gameObject()));
    EXPECT_EQ(PriceText(*p, 0), "250");
    EXPECT_FLOAT_EQ(p->lineBlade[0]->levelFill->fillAmount, 2.0f / 5.0f);
    // Size (300) is out of reach: its price shows dimmed beside the advert.
    EXPECT_TRUE(Shown(&p->lineBlade[2]->buy->gameObject()));
    EXPECT_TRUE(p->lineBlade[2]->buy->dimmed());
    EXPECT_EQ(PriceText(*p, 2), "300");
    EXPECT_TRUE(Shown(&p->lineBlade[2]->video->gameObject()));
    w.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(p->rectTrans->anchoredPosition.y, SystemUpgrade::kOpenY);
    EXPECT_TRUE(p->AtRest());
}

// A line's price in its three states: it always shows, dimmed while out of reach, with the advert
// beside it then (itself faded while no advert is ready). No text of the panel offers a gift.
TEST_F(UpgradePanel, APriceOutOfReachStaysDimmedBesideTheAdvertAndNothingReadsFree) {
    struct Case {
        const char* state;
        int coins;
        bool advertReady, buyLit, videoShown, videoLit;
    } cases[] = {
        {"can pay", 100, true, true, false, false},
        {"cannot pay, advert ready", 99, true, false, true, true},
        {"cannot pay, no advert", 99, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        GM::totalCoin = c.coins;
        ads->SetReady(engine::AdFormat::Rewarded, c.advertReady);
        SystemUpgrade* p = Open();
        game::UpgradeLine* spin = p->lineBlade[0].Get();  // 100 at level 0
        game::PriceButton* buy = spin->buy.Get();
        game::PriceButton* video = spin->video.Get();
        EXPECT_TRUE(Shown(&buy->gameObject()));
        EXPECT_EQ(buy->textPrice->text, "100");
        EXPECT_EQ(buy->button->IsPressable(), c.buyLit);
        EXPECT_EQ(buy->dimmed(), !c.buyLit);
        EXPECT_EQ(Shown(&video->gameObject()), c.videoShown);
        if (c.videoShown) {
            EXPECT_EQ(video->button->IsPressable(), c.videoLit);
            EXPECT_EQ(video->textPrice->text, "Watch");
            EXPECT_EQ(video->icon->sprite, game::PriceButton::IconOf(game::PriceButton::Currency::Advert));
            // Side by side on the card, clear of the name and the level bar.
            engine::Rect price = CanvasRect(buy->gameObject()), advert = CanvasRect(video->gameObject());
            engine::Rect card = CanvasRect(spin->gameObject());
            EXPECT_LE(price.xMax(), advert.x);
            EXPECT_GE(price.x,
                      std::max(CanvasRect(*spin->levelBar).xMax(), CanvasRect(spin->textName->gameObject()).xMax()));
            EXPECT_LE(advert.xMax(), card.xMax());
        }
        for (engine::Text* t : w.engine.FindAll<engine::Text>(true))
            EXPECT_EQ(t->text.find("Free"), std::string::npos) << t->gameObject().name() << " " << t->text;
        w.engine.Destroy(&p->gameObject());
        w.RunFrames(1);
    }
}

TEST_F(UpgradePanel, BuyingPaysRaisesTheLevelTellsTheBladesAndRedraws) {
    GM::totalCoin = 1000;
    SystemUpgrade* p = Open();
    ASSERT_TRUE(Tap(p->gameObject(), "Number/Buy"));
    EXPECT_EQ(GM::totalCoin, 800);
    EXPECT_EQ(GM::levelUpgradeBlade[2], 1);
    EXPECT_EQ(screen->Count("BladeConUpgradeNumber"), 1);
    EXPECT_EQ(p->priceUpgradeBlade[1], 250);
    // 800 coins leave size (300) affordable; three more number levels later, only adverts remain.
    ASSERT_TRUE(Tap(p->gameObject(), "Number/Buy"));  // 250
    ASSERT_TRUE(Tap(p->gameObject(), "Number/Buy"));  // 350
    EXPECT_EQ(GM::totalCoin, 200);
    EXPECT_TRUE(Shown(&p->lineBlade[1]->video->gameObject()));
    // The next level's price shows, out of reach.
    EXPECT_EQ(PriceText(*p, 1), "500");
    EXPECT_FALSE(p->lineBlade[1]->buy->button->IsPressable());
    // Short of coins a handler does nothing.
    p->OnclickUpNumber();
    EXPECT_EQ(GM::levelUpgradeBlade[2], 3);
    EXPECT_EQ(GM::totalCoin, 200);
}

TEST_F(UpgradePanel, ALineAtItsCapShowsItsMarkAndNoButtonsAndRefusesCoins) {
    GM::totalCoin = 100000;
    // The capacity cap is 4: the first line stands at it, the second is well below.
    GM::levelUpgradeCapacity = {4, 1};
    SystemUpgrade* p = Open();
    // The page has to be opened first, because Tap finds only buttons that can be pressed at that
    // moment.
    ASSERT_TRUE(Tap(p->gameObject(), "Tab1"));
    EXPECT_TRUE(Shown(p->tabs->systemAll[1].Get()));
    EXPECT_FALSE(Shown(p->tabs->systemAll[0].Get()));
    EXPECT_TRUE(Shown(p->lineCapacity[0]->capMark.Get()));
    EXPECT_FALSE(Shown(&p->lineCapacity[0]->buy->gameObject()));
    EXPECT_FALSE(Shown(&p->lineCapacity[0]->video->gameObject()));
    EXPECT_FLOAT_EQ(p->lineCapacity[0]->levelFill->fillAmount, 1);
    EXPECT_FALSE(Shown(p->lineCapacity[1]->capMark.Get()));
    p->OnclickUpSpdPlayer();
    // Coins are plentiful here, so only the handler's own check of the cap can have refused the
    // purchase.
    EXPECT_EQ(GM::levelUpgradeCapacity[0], 4);
    EXPECT_EQ(GM::totalCoin, 100000);
    // The capacity line below its cap still sells, and the player hears of it.
    ASSERT_TRUE(Tap(p->gameObject(), "Storage/Buy"));
    EXPECT_EQ(GM::levelUpgradeCapacity[1], 2);
    EXPECT_EQ(GM::totalCoin, 100000 - (200 + 20 + 50));
    EXPECT_EQ(screen->Count("PlayerConSetMaxCapacity"), 1);
}

TEST_F(UpgradePanel, DeliveryLinesOnlyRaiseTheirLevel) {
    GM::totalCoin = 5000;
    SystemUpgrade* p = Open();
    ASSERT_TRUE(Tap(p->gameObject(), "Tab2"));
    ASSERT_TRUE(Tap(p->gameObject(), "FarmerQuest/Buy"));
    EXPECT_EQ(GM::levelUpgradeDelivery, std::vector<int>({0, 1}));
    // FarmerQuest at level 0 costs its shared base of 200 plus its own 2000. The first level then
    // adds 50, which gives the 2250 below.
    EXPECT_EQ(GM::totalCoin, 5000 - 2200);
    EXPECT_EQ(p->priceUpgradeDelivery[1], 2250);
}

TEST_F(UpgradePanel, AnAdvertRaisesTheRememberedLineWithoutCoins) {
    AdvertReady();
    // With no coins each line offers its video button instead of the coin button.
    GM::totalCoin = 0;
    SystemUpgrade* p = Open();
    ASSERT_TRUE(Tap(p->gameObject(), "Size/Video"));
    EXPECT_EQ(p->idUpgradeBlade, 2);
    EXPECT_EQ(GM::levelUpgradeBlade, std::vector<int>({0, 0, 0, 1}));
    EXPECT_EQ(screen->Count("BladeConUpgradeSize"), 1);
    ASSERT_TRUE(Tap(p->gameObject(), "Tab1"));
    ASSERT_TRUE(Tap(p->gameObject(), "Speed/Video"));
    EXPECT_EQ(GM::levelUpgradeCapacity, std::vector<int>({1, 0}));
    EXPECT_EQ(screen->Count("JoytickUpgradeSpeed"), 1);
    EXPECT_EQ(GM::totalCoin, 0);
    // An id no line has does nothing.
    p->idUpgradeDelivery = 7;
    // Called directly with id 7 while there are only two delivery lines: it must neither raise a
    // level nor index past the list.
    p->VideoSuccessDelivery();
    EXPECT_EQ(GM::levelUpgradeDelivery, std::vector<int>({0, 0}));
}

// Levels from a store near the int limit: the panel asks the price the bot reads, held at the int
// limit, and an advert or an evolution at the limit leaves the level there.
TEST_F(UpgradePanel, StoredLevelsNearTheIntLimitPriceAsTheBotReadsAndStayThere) {
    GM::totalCoin = INT_MAX;
    GM::levelUpgradeBlade = {500000000, 1, 2, 3};
    SystemUpgrade* p = Open();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p->priceUpgradeBlade[i], SystemUpgrade::PriceBlade(p->tuning, i)) << i;
        EXPECT_EQ(p->priceUpgradeBlade[i], INT_MAX) << i;
    }
    GM::levelUpgradeBlade = {INT_MAX, INT_MAX, 0, 0};
    p->idUpgradeBlade = 0;
    p->VideoSuccessBlade();
    p->VideoSuccessEvolve();
    EXPECT_EQ(GM::levelUpgradeBlade, std::vector<int>({INT_MAX, 0, 0, 0}));
}

TEST_F(UpgradePanel, AnAdvertThatEndsAfterThePanelClosedGrantsNothing) {
    AdvertReady();
    // Keeps the advert open until FinishShowing, which leaves time to close the panel in between.
    ads->closeAtOnce = false;
    SystemUpgrade* p = Open();
    ASSERT_TRUE(Tap(p->gameObject(), "Spin/Video"));
    ASSERT_TRUE(Tap(p->gameObject(), "Close"));
    EXPECT_EQ(screen->Count("TriggerBackCameraFollow"), 1);
    // The slide down has to end first, as only then is the panel destroyed and the field restored.
    w.RunSeconds(0.3);
    EXPECT_EQ(screen->Count("TriggerHide"), 1);
    EXPECT_TRUE(w.engine.FindAll<SystemUpgrade>().empty());
    // A running total, so the test compares with the value before the advert ends instead of a
    // fixed number.
    int watched = GM::totalWatchAds;
    // The advert ends with its panel already gone: the reward must not reach the destroyed object,
    // yet the view still counts.
    ads->FinishShowing();
    EXPECT_EQ(GM::levelUpgradeBlade[1], 0);
    EXPECT_EQ(GM::totalWatchAds, watched + 1);
}

TEST_F(UpgradePanel, EvolutionReplacesTheLinesOnceAllThreePassLevelFour) {
    AdvertReady();
    GM::levelUpgradeBlade = {3, 5, 5, 4};
    GM::totalCoin = 100000;
    SystemUpgrade* p = Open();
    EXPECT_TRUE(Shown(p->upgradeNormal.Get()));
    EXPECT_FALSE(Shown(p->upgradeEvolve.Get()));
    ASSERT_TRUE(Tap(p->gameObject(), "Size/Buy"));
    EXPECT_FALSE(Shown(p->upgradeNormal.Get()));
    EXPECT_TRUE(Shown(p->upgradeEvolve.Get()));
    EXPECT_EQ(p->imgBoxBeforeAfter[1]->sprite, game::UpgradePanelTemplate::BoxPicture(4));
    EXPECT_FALSE(Shown(p->evolvedPopup.Get()));
    ASSERT_TRUE(Tap(p->gameObject(), "EvolveButton"));
    EXPECT_EQ(GM::levelUpgradeBlade, std::vector<int>({4, 0, 0, 0}));
    EXPECT_EQ(screen->Count("BladeConSetEvolve"), 1);
    EXPECT_TRUE(Shown(p->upgradeNormal.Get()));
    EXPECT_EQ(p->imgBladeBeforeAfter[0]->sprite, game::UpgradePanelTemplate::BladePicture(4));
    EXPECT_EQ(p->imgBladeBeforeAfter[1]->sprite, game::UpgradePanelTemplate::BladePicture(5));
    EXPECT_EQ(p->imgBoxBeforeAfter[0]->sprite, game::UpgradePanelTemplate::BoxPicture(4));
    // Line levels start again, the prices do not: spin speed at level 0 is priced as n = 20.
    EXPECT_EQ(p->priceUpgradeBlade[0], 100 + 50 * 20 * 21 / 2);
    // The moment is marked: the new blade and its damage over the tab, for a while.
    w.RunFrames(1);
    EXPECT_TRUE(Shown(p->evolvedPopup.Get()));
    EXPECT_EQ(p->imgEvolvedBlade->sprite, game::UpgradePanelTemplate::BladePicture(4));
    EXPECT_EQ(p->textEvolvedDamage->text, "7 per hit");
    w.RunSeconds(SystemUpgrade::kEvolvedSeconds + 0.1);
    EXPECT_FALSE(Shown(p->evolvedPopup.Get()));
}

// Until every blade line is past level 4 a row under the lines shows the next blade and the evolve
// button locked and faded, with what it needs; the evolve view shows the damage of a hit before and
// after, and while no advert is ready its faded button says so.
TEST_F(UpgradePanel, AFadedEvolveButtonSaysWhyAndTheViewShowsTheDamageGained) {
    AdvertReady();  // a ready advert does not open the locked button
    GM::levelUpgradeBlade = {3, 5, 5, 4};
    GM::totalCoin = 100000;
    SystemUpgrade* p = Open();
    w.RunFrames(1);
    ASSERT_TRUE(Shown(p->evolveHint.Get()));
    EXPECT_TRUE(p->buttonEvolveLocked->dimmed());
    EXPECT_FALSE(p->buttonEvolveLocked->button->IsPressable());
    EXPECT_EQ(p->textEvolveNeed->text, "Every blade line past level 4");
    EXPECT_EQ(p->imgHintBlade->sprite, game::UpgradePanelTemplate::BladePicture(4));

    ASSERT_TRUE(Tap(p->gameObject(), "Size/Buy"));
    w.RunFrames(1);
    ASSERT_TRUE(Shown(p->upgradeEvolve.Get()));
    // ceil(1 + 1.5 E): 6 at evolution 3, 7 at 4.
    EXPECT_EQ(p->textDamageBefore->text, "6 per hit");
    EXPECT_EQ(p->textDamageAfter->text, "7 per hit");
    EXPECT_FALSE(p->buttonEvolve->dimmed());
    EXPECT_FALSE(Shown(&p->textEvolveWhy->gameObject()));
    ads->SetReady(engine::AdFormat::Rewarded, false);
    w.RunFrames(1);
    EXPECT_TRUE(p->buttonEvolve->dimmed());
    ASSERT_TRUE(Shown(&p->textEvolveWhy->gameObject()));
    EXPECT_EQ(p->textEvolveWhy->text, "No advert ready yet, try again soon");
    ads->SetReady(engine::AdFormat::Rewarded, true);
    w.RunFrames(1);
    EXPECT_FALSE(Shown(&p->textEvolveWhy->gameObject()));
}

TEST_F(UpgradePanel, TheThirteenthEvolutionIsTheLast) {
    GM::levelUpgradeBlade = {13, 5, 5, 5};
    SystemUpgrade* p = Open();
    EXPECT_TRUE(Shown(p->upgradeNormal.Get()));
    EXPECT_FALSE(Shown(p->upgradeEvolve.Get()));
    // Every line is at its cap, so nothing more is sold.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(p->lineBlade[i]->capMark.Get())) << i;
    EXPECT_EQ(p->imgBladeBeforeAfter[1]->sprite, game::UpgradePanelTemplate::BladePicture(14));
    // Nothing further to evolve to: no row promises it.
    EXPECT_FALSE(Shown(p->evolveHint.Get()));
}

TEST(UpgradeTuningFile, ShippedValuesLoadAndBadOnesNameTheirField) {
    game::UpgradeTuning t = game::Tuning<game::UpgradeTuning>();
    // Evolution asks every blade line past level 4: the cap must let each line get there.
    EXPECT_GT(t.maxLevelUpBlade, SystemUpgrade::kEvolveFromLevel);

    const std::string good =
        R"("priceUp": 50, "priceBaseCapacity": [0, 0], "priceBaseDelivery": [0, 0], "maxLevelUpCapacity": 8)";
    struct Case {
        std::string json, field;
    } cases[] = {
        {R"({"priceBase": [1, 2], "maxLevelUpBlade": 5, )" + good + "}", "priceBase"},
        {R"({"priceBase": [1, 2, 3], "maxLevelUpBlade": 0, )" + good + "}", "maxLevelUpBlade"},
        {R"({"priceBase": [1, 2, -3], "maxLevelUpBlade": 5, )" + good + "}", "priceBase[2]"},
        {R"({"priceBase": [1, 2, 3], "maxLevelUpBlade": 5, "maxLevelUpDelivery": 0, )" + good + "}",
         "maxLevelUpDelivery"},
    };
    for (const Case& c : cases) {
        engine::test::TempDir dir;
        std::ofstream(dir / "upgrade.json") << c.json;
        std::string error = testing_world::DataErrorOf([&] { game::UpgradeTuning::LoadFrom(dir.Path()); });
        EXPECT_NE(error.find("upgrade.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    // The delivery cap may be left out.
    engine::test::TempDir dir;
    std::ofstream(dir / "upgrade.json") << R"({"priceBase": [1, 2, 3], "maxLevelUpBlade": 5, )" + good + "}";
    EXPECT_EQ(game::UpgradeTuning::LoadFrom(dir.Path()).maxLevelUpDelivery, 10);
}

}  // namespace
