/*
 * Runs the shared panel pieces in a headless world and checks what they leave behind: positions,
 * scales, colours, texts and the calls a fake screen recorded. A panel is built, given its fields
 * and its screen, and placed before any frame runs, because its Start waits for the first frame
 * and reads those fields. Tests then step frames and compare the motion with the easing formula
 * written out here. Closing destroys a panel, so a handle taken while it lives is what tells that
 * it has gone. One test opens its panel through the real gameplay screen instead, and the last one
 * draws the pieces to images with real texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ScriptedAdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/delivery/SystemDelivery.h"
#include "game/ui/TriggerUI.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/kit/CentredPanel.h"
#include "game/ui/kit/CounterBox.h"
#include "game/ui/kit/PanelKit.h"
#include "game/ui/kit/SlidePanel.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"
#include "tests/support/FakeScreen.h"
#include "tests/support/GameScenes.h"
#include "tests/support/PanelLook.h"
#include "tests/support/TestWorld.h"

using namespace game;
using engine::GameObject;
using testing_world::FakeScreen;
using Currency = PriceButton::Currency;

namespace {

// A bottom panel as a feature would write one: up at its height on start, down on close.
struct TestSlide : SlidePanel {
    // Both fields are read once, in Start, so whoever creates the panel must set them before the
    // next frame; a later change would not move the board.
    float openY = kTallY;
    Dim dim = Dim::WithBlades;
    void Start() override { SlideIn(openY, dim); }
    // Nothing here guards against a second call: the tests tap twice and count on SlideOut to
    // ignore the repeat.
    void OnclickClose() {
        AudioBtnAll();
        SlideOut();
    }
};

// A delivery-style panel that keeps what its opener hands it.
struct TestDelivery : TestSlide {
    // Starts at -1 so that a test expecting id 1 fails if the opener's argument never arrives.
    int idDelivery = -1;
    void SetDelivery(int id) { idDelivery = id; }
};

// Start animates `board`, so the test has to assign that before the first frame.
struct TestCentred : CentredPanel {
    void Start() override { AnimStart(); }
};

// Quarter sine wave: fast at first, slowing into the stop. Progress 0.5 gives about 0.707, so a
// move is 71% done at half time. Progress is not clamped, and above 1 the curve bends down again,
// so use it only for moments before the tween ends.
float OutSine(float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }
// A tween started in a frame's start step already moves in that frame.
constexpr float kFrame = testing_world::TestWorld::kStep;

class PanelKitTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared: the world comes first because the
    // screen is made in its engine, and the canvas comes before the two anchors that hang from it.
    testing_world::TestWorld w;
    FakeScreen* screen = FakeScreen::Make(w.engine);
    GameObject* canvas = engine::ui::MakeCanvas(nullptr, "Canvas");
    // The screen's two panel anchors.
    GameObject* lower =
        engine::ui::MakeRect(canvas, "PointLowerCenter", {0.5f, 0}, {0.5f, 0}, {0, 0}, {1080, 1000}, {0.5f, 0});
    GameObject* fixAll = engine::ui::MakeFull(canvas, "PointFixAll");

    // Returns with the panel still waiting for its Start, so a caller can check the resting state
    // before the slide. The pointer dangles once the panel has closed; take a handle before
    // closing it.
    TestSlide* OpenSlide(float openY, SlidePanel::Dim dim) {
        GameObject* root = w.engine.CreateObject("Slide");
        // The board takes its size from the same height the panel will stop at, so both uses of
        // openY must agree.
        PanelKit::BottomBoard(*root, openY);
        auto* p = root->AddComponent<TestSlide>();
        p->openY = openY;
        p->dim = dim;
        p->SetParam(screen);
        UIGameplay::SetChild(root, &lower->transform(), {0, SlidePanel::kHiddenY});
        return p;
    }
    static float Y(SlidePanel* p) { return p->GetComponent<engine::RectTransform>()->anchoredPosition.y; }
};

}  // namespace

TEST_F(PanelKitTest, BottomPanelsSlideUpDimTheFieldAndOnCloseSlideDownRestoreItAndGo) {
    struct Case {
        float openY;
        SlidePanel::Dim dim;
        const char* dims;
    } cases[] = {{SlidePanel::kTallY, SlidePanel::Dim::WithBlades, "TriggerUIShow"},
                 {SlidePanel::kShortY, SlidePanel::Dim::NoBlades, "TriggerUIShowNoBlade"},
                 {SlidePanel::kOfferY, SlidePanel::Dim::NoBlades, "TriggerUIShowNoBlade"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openY);
        // The cases share one fake screen, so its record is emptied or the exact comparisons below
        // would see the calls of the case before.
        screen->calls.clear();
        TestSlide* p = OpenSlide(c.openY, c.dim);
        engine::Handle<TestSlide> panel(p);
        EXPECT_EQ(Y(p), -600);
        w.RunFrames(1);  // its start: the slide begins and the field dims
        EXPECT_EQ(screen->calls, std::vector<std::string>{c.dims});
        w.RunFrames(15);
        // The slide takes 0.5 seconds and the frame that ran Start counts as its first, hence 16
        // rather than 15. The distance is openY + 600 because the panel starts at -600.
        EXPECT_NEAR(Y(p), -600 + (c.openY + 600) * OutSine(16 * kFrame / 0.5f), 1);
        w.RunSeconds(0.3);
        // Exact, unlike the check in mid-slide: the tween has to land on its target with no
        // rounding left over.
        EXPECT_EQ(Y(p), c.openY);
        // Out of sight below, whole in sight above: the board is twice its stop height.
        EXPECT_EQ(p->GetComponent<engine::RectTransform>()->sizeDelta.y, 2 * c.openY);

        p->OnclickClose();
        p->OnclickClose();  // a second tap on the way out changes nothing
        EXPECT_EQ(screen->Count("TriggerBackCameraFollow"), 1);
        w.RunFrames(8);
        // The way down uses the same curve in half the time, 0.25 seconds, with start and target
        // swapped.
        EXPECT_NEAR(Y(p), c.openY + (-600 - c.openY) * OutSine(8 * kFrame / 0.25f), 1);
        EXPECT_EQ(screen->Count("TriggerHide"), 0);  // restored only once it is down
        w.RunSeconds(0.15);
        // From here on `p` points at a destroyed panel; only the handle may be asked.
        EXPECT_EQ(panel.Get(), nullptr);
        // The order matters as well as the names: the camera is released when the slide down
        // begins, and the hide call comes last.
        EXPECT_EQ(screen->calls, (std::vector<std::string>{c.dims, "TriggerBackCameraFollow", "TriggerHide"}));
    }
}

// On the real screen: the opener's argument arrives, the panel starts below the screen, and the
// camera switch hides the stick behind the backdrop until the panel is gone.
TEST(KitOnTheScreen, AnOpenedPanelGetsItsArgumentDimsTheFieldAndGivesItBack) {
    testing_world::TestWorld w;
    testing_world::LoadGameplayAt(w, 0);
    // The template must be registered before OpenPanel asks for its path. Setting the fields
    // inside the builder puts them in place ahead of Start.
    w.engine.templates().Register(SystemDelivery::kPath, [](GameObject& root) {
        auto* p = root.AddComponent<TestDelivery>();
        p->openY = SlidePanel::kShortY;
        p->dim = SlidePanel::Dim::NoBlades;
        PanelKit::BottomBoard(root, SlidePanel::kShortY);
    });
    UIGameplay* screen = UIGame::Instance();
    ASSERT_NE(screen, nullptr);
    TriggerUI* trigger = screen->triggerUI.Get();
    // No frame runs between this call and the checks up to the hidden position, so creation,
    // argument, screen and parent must all be settled when OpenPanel returns.
    screen->OpenPanel<TestDelivery>(SystemDelivery::kPath, [](TestDelivery& p) { p.SetDelivery(1); });
    auto* panel = w.engine.FindFirst<TestDelivery>();
    ASSERT_NE(panel, nullptr);
    engine::Handle<TestDelivery> alive(panel);
    EXPECT_EQ(panel->idDelivery, 1);
    EXPECT_EQ(panel->uiGameplay.Get(), screen);
    EXPECT_EQ(panel->transform().parent(), screen->pointLowerCenter.Get());
    EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->anchoredPosition.y, SlidePanel::kHiddenY);
    // Longer than the 0.5 second slide, so the checks below see the panel at rest.
    w.RunSeconds(0.6);
    EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->anchoredPosition.y, SlidePanel::kShortY);
    EXPECT_TRUE(trigger->panel->activeSelf());
    EXPECT_FALSE(trigger->joytickObject->activeSelf());
    EXPECT_NEAR(trigger->Size(), 2.5f, 1e-4f);

    panel->OnclickClose();
    w.RunSeconds(0.3);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_FALSE(trigger->panel->activeSelf());
    EXPECT_TRUE(trigger->joytickObject->activeSelf());
    // The tables are reached through the class and not through this test's world, so they are
    // cleared explicitly instead of being left to the world's end.
    DataGame::ClearTables();
}

TEST_F(PanelKitTest, CentredPanelsFillTheirAnchorAndPopTheirBoardInAndOut) {
    GameObject* root = w.engine.CreateObject("Centred");
    auto* p = root->AddComponent<TestCentred>();
    GameObject* board = PanelKit::CentredBoard(*root, {900, 1100});
    // Has to be set before the first frame, when Start begins to scale this transform.
    p->board = &board->transform();
    p->SetParam(screen);
    UIGameplay::SetChildMiddle(root, &fixAll->transform());
    engine::Handle<TestCentred> panel(p);
    EXPECT_EQ(root->GetComponent<engine::RectTransform>()->CanvasRect().w, 1080);
    EXPECT_EQ(root->GetComponent<engine::RectTransform>()->CanvasRect().h, 1920);

    EXPECT_EQ(board->transform().localScale().x, 1);  // until its start
    w.RunFrames(1);
    // The pop starts at scale 0.3 and covers the other 0.7 in half a second. At half time that
    // would be 0.3 + 0.7 * 0.707, about 0.79.
    EXPECT_NEAR(board->transform().localScale().x, 0.3f + 0.7f * OutSine(kFrame / 0.5f), 0.002f);
    w.RunFrames(15);
    EXPECT_NEAR(board->transform().localScale().x, 0.3f + 0.7f * OutSine(16 * kFrame / 0.5f), 0.002f);
    w.RunSeconds(0.3);
    EXPECT_EQ(board->transform().localScale().x, 1);

    p->AnimEnd();
    w.RunFrames(6);
    // Shrinks from 1 towards 0.3 in a quarter of a second; half way it would be at 0.65.
    EXPECT_NEAR(board->transform().localScale().x, 1 - 0.7f * (6 * kFrame / 0.25f), 0.002f);  // linear on the way out
    w.RunSeconds(0.15);
    EXPECT_EQ(panel.Get(), nullptr);
    EXPECT_TRUE(screen->calls.empty());  // its own backdrop dims; the camera switch is not involved
}

TEST_F(PanelKitTest, TheChosenTabRefusesPressesInItsOwnColourAndShowsItsPageAlone) {
    std::vector<GameObject*> pages;
    for (int i = 0; i < 3; ++i) pages.push_back(engine::ui::MakeFull(canvas, "Page" + std::to_string(i)));
    TabStrip* tabs = PanelKit::Tabs(canvas, {0, -200}, 900, {"Menu/Sound", "Menu/Music", "Menu/Language"}, pages);
    std::vector<int> pressed;
    // The strip reports a press and this handler does the selecting. Select itself must not report
    // back, or the list below would hold more than the one press and the handler would call itself
    // again.
    tabs->onTab = [&](int id) {
        pressed.push_back(id);
        tabs->Select(id);
    };
    // Gives the strip a chosen tab first, so that the next click lands on a button that refuses
    // it.
    tabs->Select(0);
    tabs->buttonAll[0]->Click();  // the chosen one: nothing
    tabs->buttonAll[2]->Click();
    EXPECT_EQ(pressed, std::vector<int>{2});
    for (int i = 0; i < 3; ++i) {
        bool chosen = i == 2;
        engine::Button* b = tabs->buttonAll[i].Get();
        EXPECT_EQ(pages[i]->activeSelf(), chosen) << i;
        EXPECT_EQ(b->interactable(), !chosen) << i;
        EXPECT_EQ(b->GetComponent<engine::Image>()->color, chosen ? TabStrip::kChosen : TabStrip::kOther) << i;
        // Drawn exactly in that colour, not darkened again by the button.
        EXPECT_EQ(b->GetComponent<engine::Image>()->DrawColor(), b->GetComponent<engine::Image>()->color) << i;
    }
    EXPECT_EQ(TabStrip::kChosen, (engine::Color{0.8f, 0.8f, 0.8f, 0.8f}));
}

TEST_F(PanelKitTest, PriceButtonsDimWhileThePriceCannotBePaidAndLightUpWhenItCan) {
    auto ads = std::make_shared<engine::ScriptedAdvertService>();
    w.engine.SetService<engine::AdvertService>(ads);
    PriceButton* price = PanelKit::Price(canvas, "Price", {0.5f, 0.5f}, {0, 0}, PanelKit::kPriceSize, Currency::Coin);
    // Each purse is tested one short of the price and exactly at it, while the other purse holds
    // the opposite: 99 coins cannot pay 100 even with 1000 gems. Adverts ignore both purses and
    // depend on readiness alone. The last row has price and purse both at the int limit, where
    // arithmetic on them could overflow.
    struct Case {
        Currency currency;
        int price, coins, gems;
        bool adReady, payable;
        const char* shows;
    } cases[] = {
        {Currency::Coin, 100, 99, 1000, true, false, "100"},
        {Currency::Coin, 100, 100, 0, false, true, "100"},
        {Currency::Gem, 25, 1000, 24, true, false, "25"},
        {Currency::Gem, 25, 0, 25, false, true, "25"},
        {Currency::Advert, 0, 0, 0, false, false, "Watch"},
        {Currency::Advert, 0, 0, 0, true, true, "Watch"},
        {Currency::Coin, 2147483647, 2147483647, 0, false, true, "2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        GameManager::totalCoin = c.coins;
        GameManager::totalGem = c.gems;
        ads->SetReady(engine::AdFormat::Rewarded, c.adReady);
        // Called after the wallet and the advert are set, because the checks below run without a
        // frame: Set must judge the price at once.
        price->Set(c.currency, c.price);
        EXPECT_EQ(price->button->interactable(), c.payable);
        EXPECT_EQ(price->textPrice->text, c.shows);
        EXPECT_EQ(price->back->sprite, PriceButton::BackOf(c.currency));
        // The price and its icon fade with the button, not only its art.
        EXPECT_EQ(price->dimmed(), !c.payable);
        EXPECT_EQ(price->textPrice->DrawColor().a < 1, !c.payable);
        EXPECT_EQ(price->icon->DrawColor().a < 1, !c.payable);
    }
    // Locked, it stays faded whatever the wallet.
    price->Set(Currency::Coin, 1);
    // Ten coins easily cover a price of 1, so the lock is the only reason left for the button to
    // be faded.
    GameManager::totalCoin = 10;
    price->SetLocked(true);
    // Gives the button's own refresh a chance to undo the lock, which it must not do.
    w.RunFrames(1);
    EXPECT_FALSE(price->button->interactable());
    EXPECT_TRUE(price->dimmed());
    price->SetLocked(false);
    // It follows the wallet by itself.
    price->Set(Currency::Coin, 500);
    GameManager::totalCoin = 0;
    // The wallet is a plain static number that notifies nobody, so a change shows only after a
    // frame has run.
    w.RunFrames(1);
    EXPECT_FALSE(price->button->interactable());
    GameManager::totalCoin = 500;
    w.RunFrames(1);
    EXPECT_TRUE(price->button->interactable());
}

TEST_F(PanelKitTest, ALineFillsItsBarMarksItsLevelsAndTradesItsButtonsForTheCapMark) {
    UpgradeLine* line = PanelKit::Line(canvas, "Line", {0, 0}, "art/ui/icon_coin.svg", "General/Upgrade");
    line->SetLevel(3, 10);
    EXPECT_FLOAT_EQ(line->levelFill->fillAmount, 0.3f);
    // Marks stand between levels, so a cap of 10 needs 9 of them.
    EXPECT_EQ(line->marks(), 9);
    EXPECT_FALSE(line->capMark->activeSelf());
    // The first flag is for the coin button, the second for the advert button.
    line->Offer(false, true);
    EXPECT_FALSE(line->buy->gameObject().activeSelf());
    EXPECT_TRUE(line->video->gameObject().activeSelf());

    // Reaching the cap must hide the advert button shown a moment ago without another Offer call.
    line->SetLevel(10, 10);
    EXPECT_FLOAT_EQ(line->levelFill->fillAmount, 1);
    EXPECT_TRUE(line->capMark->activeSelf());
    EXPECT_FALSE(line->video->gameObject().activeSelf());
    line->Offer(true, true);  // nothing to buy at the cap
    EXPECT_FALSE(line->buy->gameObject().activeSelf());
    EXPECT_FALSE(line->video->gameObject().activeSelf());

    // Changing the cap on a line that was full must also take back its nine marks and its cap
    // mark.
    line->SetLevel(12, 50);
    EXPECT_EQ(line->marks(), 0);  // too many levels to mark
    EXPECT_FALSE(line->capMark->activeSelf());
    EXPECT_FLOAT_EQ(line->levelFill->fillAmount, 12 / 50.0f);
}

// Drawn with the shipped fonts at both phone sizes and in every language: a line, tabs, a title,
// price buttons and counters read inside their boxes, the counters on one line up to the largest int.
TEST_F(PanelKitTest, EveryPieceReadsInsideItsBoxInEveryLanguageAndTheCounterHoldsTheLargestInt) {
    auto localization = std::make_shared<engine::Localization>();
    // Stops the test here on failure, since the loop below goes through the languages loaded by
    // this call.
    ASSERT_TRUE(localization->Load(engine::AssetPaths::Resolve("i18n"))) << localization->Error();
    w.engine.SetService<engine::Localization>(localization);
    engine::LocalizedTextRasterizer text(localization.get());
    engine::RenderSystem::Install(w.engine)->SetTextRasterizer(&text);

    GameObject* root = w.engine.CreateObject("Panel");
    PanelKit::BottomBoard(*root, SlidePanel::kTallY);
    // Placed straight at its open height: this root has no slide component, so nothing would bring
    // it up.
    UIGameplay::SetChild(root, &lower->transform(), {0, SlidePanel::kTallY});
    PanelKit::Title(root, "General/REWARD BONUS");
    PanelKit::CloseButton(root);
    std::vector<GameObject*> pages{engine::ui::MakeFull(root, "Page0"), engine::ui::MakeFull(root, "Page1")};
    PanelKit::Tabs(root, {0, -150}, 960, {"General/Upgrade", "Menu/Rate_Us"}, pages)->Select(0);
    UpgradeLine* line = PanelKit::Line(pages[0], "Line", {0, 120}, "art/ui/icon_coin.svg", "Upgrade/Delivery_1");
    // The widest value an int can show, ten digits, stands in for a normal level text.
    line->textInfo->text = "Lv 2147483647";
    line->buy->Set(Currency::Coin, 2147483647);
    UpgradeLine* capped = PanelKit::Line(pages[0], "Capped", {0, -80}, "art/ui/icon_gem.svg", "General/Unlock");
    // A line at its cap shows its mark in place of the buttons, so both looks of a line are in
    // each picture.
    capped->SetLevel(5, 5);
    CounterBox* coins = PanelKit::Counter(root, "Coins", {0, 0}, {200, 220}, {290, 96}, "art/ui/icon_coin.svg");
    coins->SetValue(2147483647);
    // The same number in a much smaller box, 200 by 70 against 290 by 96, anchored to the other
    // corner.
    CounterBox* small = PanelKit::Counter(root, "Gems", {1, 0}, {-200, 220}, {200, 70}, "art/ui/icon_gem.svg");
    small->SetValue(2147483647);

    testing_world::LookCamera camera(w.engine);
    for (const engine::Language& lang : localization->Languages()) {
        localization->SetLanguage(lang.name);
        // Lets the texts pick up the new language before they are drawn.
        w.RunFrames(1);
        // Latin-script languages other than English are drawn only at 540 by 960; English and the
        // languages of other scripts get both sizes.
        for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
            // The large size once per script.
            if (width == 1080 && lang.script == "Latn" && lang.code != "en") continue;
            SCOPED_TRACE(lang.code + " " + std::to_string(width));
            // Code and width are both in the name, so no picture overwrites another.
            std::string png = "kit_" + lang.code + "_" + std::to_string(width) + ".png";
            // Must come before the text checks, which read the size each text was last drawn at.
            ASSERT_TRUE(camera.Shoot(width, height, png));
            EXPECT_EQ(testing_world::TextProblems(*root), std::vector<std::string>{});
            for (CounterBox* c : {coins, small}) {
                EXPECT_EQ(c->text->text, "2147483647");
                // One line: no taller than one line of the size it was drawn at.
                EXPECT_LT(c->text->drawnSize().y, 1.7f * c->text->drawnFontSize());
            }
        }
    }
}
