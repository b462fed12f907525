#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputSystem.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/player/TutorialStep.h"
#include "game/ui/PauseController.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/Features.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace game;
using GM = GameManager;
using engine::Key;

namespace {
// A button by its object's name and its parent's ("Spin/Buy").
std::string NameOf(const engine::Button* b) {
    if (!b) return "(none)";
    const engine::Transform* parent = b->transform().parent();
    return (parent ? parent->gameObject().name() + "/" : "") + b->gameObject().name();
}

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
    // The focus as Tab walks once round the open root, starting from the focused button.
    std::vector<std::string> TabRound() {
        std::vector<std::string> seen{NameOf(nav->focused())};
        for (int i = 0; i < 40; ++i) {
            Press(Key::Tab);
            std::string n = NameOf(nav->focused());
            if (n == seen.front()) break;
            seen.push_back(n);
        }
        return seen;
    }

    testing_world::TestWorld w;
    engine::InputSystem* input = engine::InputSystem::Install(w.engine);
    engine::FocusNavigator* nav = engine::FocusNavigator::Install(w.engine);
    std::shared_ptr<engine::ScriptedAdvertService> ads;
    UIGameplay* ui = nullptr;
};
}  // namespace

TEST_F(FocusNavigation, Probe) {
    struct P {
        const char* name;
        std::function<void()> open;
    };
    std::vector<P> panels = {
        {"upgrade", [&] { ui->ShowUIUpgrade(); }},
        {"factory", [&] { ui->ShowUIFactory(); }},
        {"shop", [&] { ui->ShowUIShop(); }},
        {"sell", [&] { ui->ShowUIDelivery(0); }},
        {"quest", [&] { ui->ShowUIDelivery(1); }},
        {"booster", [&] { ui->ShowUIBooster(1, nullptr); }},
        {"skin", [&] { ui->ShowUISkinBooster(1, nullptr); }},
        {"gem", [&] { ui->ShowUIWatchBonusGem(2); }},
        {"boss", [&] { ui->ShowUIWatchBonusRewardKillBoss({TypeReward::Coin, 100, 5}); }},
        {"daily", [&] { ui->ShowUIDailyReward(); }},
        {"setting", [&] { ui->ShowUISetting(); }},
        {"rating", [&] { ui->OpenPanel("UIGameplay/systemRating", nullptr); }},
    };
    printf("HUD: ");
    for (auto& n : TabRound()) printf("%s, ", n.c_str());
    printf("\n");
    for (auto& p : panels) {
        p.open();
        w.RunSeconds(0.7);
        printf("%s: ", p.name);
        for (auto& n : TabRound()) printf("%s, ", n.c_str());
        printf("\n");
        Press(Key::Escape);
        w.RunSeconds(0.7);
        printf("  after esc root=%s paused=%d\n", nav->root() ? nav->root()->name().c_str() : "-",
               PauseController::Instance()->paused());
    }
}
