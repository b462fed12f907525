#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ScriptedAdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/setting/SystemSetting.h"
#include "game/ui/FocusRoots.h"
#include "game/ui/LanguageTable.h"
#include "game/ui/PauseController.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/kit/PriceButton.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"
#include "game/upgrade/SystemUpgrade.h"
#include "tests/support/GameScenes.h"
#include "tests/support/PanelLook.h"
#include "tests/support/TestWorld.h"

using namespace game;
using GM = GameManager;
using engine::Key;
using engine::PadButton;
using Names = std::vector<std::string>;

namespace {
// A button by its object's name and its parent's ("Spin/Buy").
std::string NameOf(const engine::Button* b) {
    if (!b) return "(none)";
    const engine::Transform* parent = b->transform().parent();
    return (parent ? parent->gameObject().name() + "/" : "") + b->gameObject().name();
}

// The gameplay screen with the pause (and the focus's choice of root beside it), the tutorial
// done and a full purse.
class FocusNavigation : public ::testing::Test {
  protected:
    void SetUp() override {
        ads = testing_world::PrepareGameplayScreen(w);
        PauseController::Build(*w.engine.CreateObject("PauseController"));
        GM::tutorial = TutorialStep::kDone;
        GM::totalCoin = 100000;
        GM::totalGem = 1000;
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(2);
        ui = UIGame::Instance();
    }
    void TearDown() override { DataGame::ClearTables(); }

    void Press(Key key, bool shift = false) {
        if (shift) input->InjectKey(Key::Shift, true);
        input->InjectKey(key, true);
        w.RunFrames(1);
        input->InjectKey(key, false);
        if (shift) input->InjectKey(Key::Shift, false);
        w.RunFrames(1);
    }
    void Pad(PadButton b) {
        input->InjectPadButton(b, true);
        w.RunFrames(1);
        input->InjectPadButton(b, false);
        w.RunFrames(1);
    }
    std::string Focused() const { return NameOf(nav->focused()); }
    // The focus as Tab walks once round the current root, from the focused button on.
    Names TabRound() {
        Names seen{Focused()};
        for (int i = 0; i < 40; ++i) {
            Press(Key::Tab);
            if (Focused() == seen.front()) break;
            seen.push_back(Focused());
        }
        return seen;
    }
    bool PanelUp() { return FocusRoots::TopPanel(w.engine) != nullptr; }
    bool Paused() const { return PauseController::Instance()->paused(); }

    testing_world::TestWorld w;
    engine::InputSystem* input = engine::InputSystem::Install(w.engine);
    engine::FocusNavigator* nav = engine::FocusNavigator::Install(w.engine);
    std::shared_ptr<engine::ScriptedAdvertService> ads;
    UIGameplay* ui = nullptr;
};
}  // namespace

// Each panel, opened as play opens it: the button focused first (its first content button, never
// its close button) and the round Tab makes from there. Priced buttons are all affordable and the
// advert buttons out (no advert ready); a tab strip's open tab is not a stop.
TEST_F(FocusNavigation, EachPanelsFocusOrder) {
    struct Case {
        const char* panel;
        std::function<void()> open;
        Names round;
    };
    const Case cases[] = {
        {"upgrade",
         [&] { ui->ShowUIUpgrade(); },
         {"Tabs/Tab1", "Tabs/Tab2", "Spin/Buy", "Number/Buy", "Size/Buy", "systemUpgrade/Close"}},
        {"factory",
         [&] { ui->ShowUIFactory(); },
         {"Tabs/Tab1", "Production/Sell", "Slot1/BuyProduct", "systemFactory/Close"}},
        {"shop",
         [&] { ui->ShowUIShop(); },
         {"Tabs/Tab1", "Tabs/Tab2", "systemShop/Close", "SkinList/Skin0", "SkinList/Skin1", "SkinList/Skin2",
          "SkinList/Skin3", "SkinList/Skin4", "SkinList/Skin5", "SkinList/Skin6", "SkinList/Skin7", "SkinList/Skin8",
          "SkinList/Skin9", "SkinList/Skin10", "SkinList/Skin11", "SkinList/Skin12", "SkinList/Skin13",
          "SkinList/Skin14"}},
        {"selling farmer", [&] { ui->ShowUIDelivery(0); }, {"FreeGroup/FreeHire", "systemDelivery/Close"}},
        {"booster", [&] { ui->ShowUIBooster(1, nullptr); }, {"Free/Use", "systemBooster/Close"}},
        {"skin booster",
         [&] { ui->ShowUISkinBooster(1, nullptr); },
         {"systemSkinBooster/WatchVideo", "systemSkinBooster/Close"}},
        {"gem offer", [&] { ui->ShowUIWatchBonusGem(2); }, {"systemWatchGem/Watch", "systemWatchGem/Close"}},
        {"boss reward",
         [&] {
             ui->ShowUIWatchBonusRewardKillBoss({TypeReward::Coin, 100, 5});
         },
         {"systemRewardBoss/Watch", "systemRewardBoss/LoseIt"}},
        {"daily reward",
         [&] { ui->ShowUIDailyReward(); },
         {"Board/Box0", "Board/Box1", "Board/Box2", "Board/Box3", "Board/Box4", "Board/Box5", "Board/Box6",
          "Board/Close"}},
        {"settings",
         [&] { ui->ShowUISetting(); },
         {"Board/Sound", "Board/Music", "Board/Language", "Board/Rate", "Board/Close"}},
        {"rating",
         [&] { ui->OpenPanel("UIGameplay/systemRating", nullptr); },
         {"Board/Rate", "Board/Feedback", "Board/Later", "Board/Refuse"}},
    };
    // With no panel open, the screen's own buttons (the bonus button hides without an advert).
    EXPECT_EQ(Focused(), "(none)");
    Press(Key::Tab);
    EXPECT_EQ(TabRound(), (Names{"Top/Setting", "UIGameplay/DailyReward"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        c.open();
        // The screen names the new root within the frame; the focus takes it up in the next.
        w.RunFrames(2);
        EXPECT_EQ(Focused(), c.round.front());  // on its way up already
        w.RunSeconds(0.6);
        EXPECT_EQ(TabRound(), c.round);
        // Shift+Tab walks back.
        Press(Key::Tab, true);
        EXPECT_EQ(Focused(), c.round.back());
        Press(Key::Escape);
        w.RunSeconds(0.6);
        EXPECT_FALSE(PanelUp());
        EXPECT_FALSE(Paused());
    }
}

// Bought with the keys alone, an upgrade costs what its button shows and raises its level, as a
// tap on the same button does right after.
TEST_F(FocusNavigation, AKeyOnlyPurchaseInTheUpgradePanelPaysAsATap) {
    ui->ShowUIUpgrade();
    w.RunSeconds(0.6);
    auto* panel = w.engine.FindFirst<SystemUpgrade>();
    ASSERT_NE(panel, nullptr);
    PriceButton* buy = panel->lineBlade[0]->buy.Get();
    while (nav->focused() != buy->button.Get() && Focused() != "systemUpgrade/Close") Press(Key::Tab);
    ASSERT_EQ(Focused(), "Spin/Buy");
    const int level = GM::levelUpgradeBlade[1], coins = GM::totalCoin, price = buy->price;
    ASSERT_GT(price, 0);
    input->InjectKey(Key::Enter, true);
    w.RunFrames(1);
    EXPECT_TRUE(buy->button->isPressed());
    EXPECT_EQ(GM::totalCoin, coins);  // paid on the release, as a tap
    input->InjectKey(Key::Enter, false);
    w.RunFrames(1);
    EXPECT_EQ(GM::totalCoin, coins - price);
    EXPECT_EQ(GM::levelUpgradeBlade[1], level + 1);
    EXPECT_EQ(Focused(), "Spin/Buy");

    const int nextPrice = buy->price;
    auto* canvas = buy->gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Rect r = buy->GetComponent<engine::RectTransform>()->CanvasRect();
    const engine::Vec2 at = canvas->CanvasToScreen().Apply({r.x + r.w / 2, r.y + r.h / 2});
    input->InjectPointer(engine::PointerPhase::Down, at.x, at.y);
    w.RunFrames(1);
    input->InjectPointer(engine::PointerPhase::Up, at.x, at.y);
    w.RunFrames(1);
    EXPECT_EQ(GM::totalCoin, coins - price - nextPrice);
    EXPECT_EQ(GM::levelUpgradeBlade[1], level + 2);
}

// A price the purse cannot pay, or an advert not ready, dims its button, which lets taps through:
// the focus passes it by, and takes it up again once it can be paid.
TEST_F(FocusNavigation, UnaffordableAndUnreadyButtonsAreNotStops) {
    GM::totalCoin = 0;
    ads->SetReady(engine::AdFormat::Rewarded, false);
    ui->ShowUIUpgrade();
    w.RunSeconds(0.6);
    EXPECT_EQ(TabRound(), (Names{"Tabs/Tab1", "Tabs/Tab2", "systemUpgrade/Close"}));
    auto has = [](const Names& round, const char* name) {
        return std::find(round.begin(), round.end(), name) != round.end();
    };
    ads->SetReady(engine::AdFormat::Rewarded, true);
    w.RunFrames(2);
    Names round = TabRound();
    EXPECT_TRUE(has(round, "Spin/Video"));
    EXPECT_FALSE(has(round, "Spin/Buy"));
    GM::totalCoin = 100000;
    w.RunFrames(2);
    round = TabRound();
    EXPECT_TRUE(has(round, "Spin/Buy"));
}

// Pressing a tab opens its page and the focus rests on the tab, now the chosen one: pressing it
// again does nothing, as a tap does not, and Tab goes on along the strip.
TEST_F(FocusNavigation, TheFocusFollowsTheTabStrip) {
    ui->ShowUIUpgrade();
    w.RunSeconds(0.6);
    auto* panel = w.engine.FindFirst<SystemUpgrade>();
    ASSERT_EQ(Focused(), "Tabs/Tab1");
    Press(Key::Enter);
    EXPECT_EQ(panel->tabs->selected(), 1);
    EXPECT_EQ(Focused(), "Tabs/Tab1");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Tabs/Tab2");
    Press(Key::Space);
    EXPECT_EQ(panel->tabs->selected(), 2);
    // Back along the strip the tab left open is a stop again.
    Press(Key::Tab, true);
    EXPECT_EQ(Focused(), "Tabs/Tab1");
    Press(Key::Tab, true);
    EXPECT_EQ(Focused(), "Tabs/Tab0");
    Press(Key::Enter);
    EXPECT_EQ(panel->tabs->selected(), 0);
    EXPECT_EQ(Focused(), "Tabs/Tab0");
}

// Buying with Enter until the purse runs short leaves the focus on the dimmed button: more presses
// buy nothing, not the next line.
TEST_F(FocusNavigation, APriceNoLongerMetKeepsTheFocusAndBuysNothing) {
    ui->ShowUIUpgrade();
    w.RunSeconds(0.6);
    auto* panel = w.engine.FindFirst<SystemUpgrade>();
    PriceButton* spin = panel->lineBlade[0]->buy.Get();
    while (nav->focused() != spin->button.Get() && Focused() != "systemUpgrade/Close") Press(Key::Tab);
    ASSERT_EQ(Focused(), "Spin/Buy");
    GM::totalCoin = spin->price;
    const std::vector<int> levels = GM::levelUpgradeBlade;
    Press(Key::Enter);
    EXPECT_EQ(GM::totalCoin, 0);
    EXPECT_EQ(GM::levelUpgradeBlade[1], levels[1] + 1);
    EXPECT_FALSE(spin->button->interactable());
    Press(Key::Enter);
    Press(Key::Enter);
    EXPECT_EQ(Focused(), "Spin/Buy");
    std::vector<int> expected = levels;
    ++expected[1];
    EXPECT_EQ(GM::levelUpgradeBlade, expected);
}

// The language board over the settings takes the focus and Esc first; closing it gives the focus
// back to the settings' language row.
TEST_F(FocusNavigation, TheLanguageBoardTakesTheFocusAndEscFirst) {
    ui->ShowUISetting();
    w.RunSeconds(0.6);
    Press(Key::Down);
    Press(Key::Down);
    ASSERT_EQ(Focused(), "Board/Language");
    Press(Key::Enter);
    w.RunFrames(1);
    auto* setting = w.engine.FindFirst<SystemSetting>();
    ASSERT_TRUE(setting->boardLanguage->activeSelf());
    // English is the language in use: its card takes no press, and the next one is focused.
    EXPECT_EQ(Focused(), "BoardLanguage/Language1");
    const Names round = TabRound();
    EXPECT_EQ(round.size(), 12u);  // eleven other languages and the board's close button
    EXPECT_EQ(round.back(), "BoardLanguage/CloseLanguage");
    Press(Key::Escape);
    EXPECT_FALSE(setting->boardLanguage->activeSelf());
    EXPECT_EQ(Focused(), "Board/Language");
    Press(Key::Escape);
    w.RunSeconds(0.6);
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(Paused());
}

// Esc and B back out of a panel without pausing; over the bare field Esc pauses and so does the
// pad's Start; any key or pad button goes on.
TEST_F(FocusNavigation, EscClosesAPanelAndPausesOnlyWithNoneOpen) {
    struct Case {
        const char* what;
        std::function<void()> back, pause, resume;
    };
    const Case cases[] = {
        {"keys", [&] { Press(Key::Escape); }, [&] { Press(Key::Escape); }, [&] { Press(Key::Escape); }},
        {"pad", [&] { Pad(PadButton::B); }, [&] { Pad(PadButton::Start); }, [&] { Pad(PadButton::A); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->ShowUISetting();
        w.RunSeconds(0.6);
        ASSERT_TRUE(PanelUp());
        c.back();
        w.RunSeconds(0.6);
        EXPECT_FALSE(PanelUp());
        EXPECT_FALSE(Paused());
        c.pause();
        EXPECT_TRUE(Paused());
        c.resume();
        EXPECT_FALSE(Paused());
    }
    // Start pauses over an open panel too: it is the pad's pause button.
    ui->ShowUISetting();
    w.RunSeconds(0.6);
    Pad(PadButton::Start);
    EXPECT_TRUE(Paused());
}

// With a panel up the arrow keys move the focus and the farmer stays; with none they walk him.
TEST_F(FocusNavigation, ArrowsMoveTheFocusOverAPanelAndTheFarmerOtherwise) {
    auto* player = w.engine.FindFirst<PlayerController>();
    ASSERT_NE(player, nullptr);
    ui->ShowUISetting();
    w.RunSeconds(0.6);
    const engine::Vec3 before = player->transform().position();
    input->InjectKey(Key::Down, true);
    w.RunSeconds(0.5);
    input->InjectKey(Key::Down, false);
    w.RunFrames(1);
    EXPECT_EQ(Focused(), "Board/Music");
    EXPECT_NEAR(player->transform().position().y, before.y, 1e-3);
    Press(Key::Escape);
    w.RunSeconds(0.6);
    input->InjectKey(Key::Down, true);
    w.RunSeconds(0.5);
    input->InjectKey(Key::Down, false);
    w.RunFrames(1);
    EXPECT_LT(player->transform().position().y, before.y - 0.5f);
}

// With the pad in use the focused button wears an A and the way out a B, inside the screen on
// both phone sizes and in every language (the badges' letters are the pad's, not translated).
// ORCHARDINE_LOOK_DIR keeps the pictures.
TEST_F(FocusNavigation, PadBadgesStayOnTheScreenAtEachSizeAndLanguage) {
    auto* texts = w.engine.GetService<engine::Localization>();
    engine::LocalizedTextRasterizer text(texts);
    engine::RenderSystem::Install(w.engine)->SetTextRasterizer(&text);
    testing_world::LookCamera camera(w.engine);
    struct Panel {
        const char* name;
        std::function<void()> open;
    };
    const Panel panels[] = {
        {"settings", [&] { ui->ShowUISetting(); }},
        {"upgrade", [&] { ui->ShowUIUpgrade(); }},
        {"boss",
         [&] {
             ui->ShowUIWatchBonusRewardKillBoss({TypeReward::Coin, 100, 5});
         }},
    };
    auto badge = [&](const char* name) -> engine::GameObject* {
        engine::GameObject* o = w.engine.persistentScene().Find(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    };
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        w.engine.screen().width = width;
        w.engine.screen().height = height;
        for (int language = 0; language < LanguageTable::kCount; ++language) {
            texts->SetLanguage(LanguageTable::NameOf(language));
            for (const Panel& p : panels) {
                const std::string shot =
                    std::string("focus_") + p.name + "_" + texts->CurrentCode() + "_" + std::to_string(width) + ".png";
                SCOPED_TRACE(shot);
                p.open();
                w.RunSeconds(0.6);
                Pad(PadButton::DpadDown);
                w.RunFrames(1);
                ASSERT_TRUE(nav->ringShown());
                for (const char* name : {"BadgeA", "BadgeB"}) {
                    engine::GameObject* o = badge(name);
                    ASSERT_NE(o, nullptr) << name;
                    auto* canvas = o->GetComponentInParent<engine::Canvas>();
                    const engine::Rect r = o->GetComponent<engine::RectTransform>()->CanvasRect();
                    const engine::Vec2 size = canvas->size();
                    EXPECT_TRUE((engine::Rect{0, 0, size.x, size.y}.Contains(r))) << name;
                }
                ASSERT_TRUE(camera.Shoot(width, height, shot));
                Pad(PadButton::B);
                w.RunSeconds(0.6);
                ASSERT_FALSE(PanelUp());
            }
        }
    }
}

// A panel opened from the screen's button with the keys hands the focus back to that button when
// it is gone (its backdrop, shrinking with it, still covers the screen for a moment).
TEST_F(FocusNavigation, ClosingAPanelGivesTheScreenItsFocusBack) {
    struct Case {
        const char* button;
        const char* first;
    };
    // One Tab each: to the screen's first button, then on from it once it is back.
    for (const Case& c : {Case{"Top/Setting", "Board/Sound"}, Case{"UIGameplay/DailyReward", "Board/Box0"}}) {
        SCOPED_TRACE(c.button);
        Press(Key::Tab);
        ASSERT_EQ(Focused(), c.button);
        Press(Key::Enter);
        w.RunSeconds(0.6);
        ASSERT_TRUE(PanelUp());
        EXPECT_EQ(Focused(), c.first);
        Press(Key::Escape);
        w.RunSeconds(0.6);
        EXPECT_FALSE(PanelUp());
        EXPECT_EQ(Focused(), c.button);
        EXPECT_TRUE(nav->ringShown());
    }
}
