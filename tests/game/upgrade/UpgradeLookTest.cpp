#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/kit/PanelKit.h"
#include "game/ui/kit/UpgradeLine.h"
#include "game/upgrade/SystemUpgrade.h"
#include "tests/game/shop/PanelFixture.h"
#include "tests/support/PanelLook.h"

using namespace game;
using GM = GameManager;

namespace {
// The upgrade panel as a phone shows it, in every language: the lines with a coin price out of reach
// beside its advert, the evolve row, the evolve view with its faded button's reason, and the popup
// after an evolution; no text runs out of its box or over another, and nothing to press lies under
// the banner's strip.
class UpgradeLook : public testing_world::GameplaySceneFixture {
  protected:
    void SetUp() override {
        loc = w.engine.GetService<engine::Localization>();
        text = std::make_unique<engine::LocalizedTextRasterizer>(loc);
        engine::RenderSystem::Install(w.engine)->SetTextRasterizer(text.get());
        camera = std::make_unique<testing_world::LookCamera>(w.engine);
        GM::countDailyReward = 1;
        GM::totalCoin = 120;
        GM::levelUpgradeBlade = {2, 3, 1, 0};
        ui = Load();
        ui->ShowUIUpgrade();
        w.RunSeconds(0.6);
        panel = w.engine.FindFirst<SystemUpgrade>();
    }

    void Check(engine::GameObject& shown, const std::string& view, bool large) {
        w.RunFrames(2);
        for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
            if (width == 1080 && !large) continue;
            std::string name = "upgrade_" + view + "_" + loc->CurrentCode() + "_" + std::to_string(width) + ".png";
            SCOPED_TRACE(name);
            ASSERT_TRUE(camera->Shoot(width, height, name));
            EXPECT_EQ(testing_world::TextProblems(shown), std::vector<std::string>{});
        }
    }

    void CheckAll(bool large) {
        ASSERT_NE(panel, nullptr);
        ads->SetReady(engine::AdFormat::Rewarded, true);
        GM::levelUpgradeBlade = {2, 3, 1, 0};
        panel->OnclickBtnAll(0);
        panel->CheckEvolve();
        panel->SetImageBeforeAfter();
        Check(panel->gameObject(), "blades", large);
        panel->OnclickBtnAll(1);
        Check(panel->gameObject(), "capacity", large);
        panel->OnclickBtnAll(2);
        Check(panel->gameObject(), "delivery", large);
        GM::levelUpgradeBlade = {2, 5, 5, 5};
        panel->OnclickBtnAll(0);
        panel->CheckEvolve();
        ads->SetReady(engine::AdFormat::Rewarded, false);
        Check(panel->gameObject(), "evolve", large);
        panel->Celebrate();
        w.RunSeconds(0.5);
        Check(*panel->evolvedPopup, "evolved", large);
        w.RunSeconds(SystemUpgrade::kEvolvedSeconds);
    }

    engine::Localization* loc = nullptr;
    std::unique_ptr<engine::LocalizedTextRasterizer> text;
    std::unique_ptr<testing_world::LookCamera> camera;
    UIGameplay* ui = nullptr;
    SystemUpgrade* panel = nullptr;
};

float Bottom(engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->CanvasRect().y; }
}  // namespace

TEST_F(UpgradeLook, EveryLanguageReadsInsideItsBoxes) {
    for (const engine::Language& lang : loc->Languages()) {
        SCOPED_TRACE(lang.code);
        ASSERT_TRUE(loc->SetLanguage(lang.name));
        // The large size once per script.
        CheckAll(lang.script != "Latn" || lang.code == "en");
    }
}

TEST_F(UpgradeLook, TheEvolveRowAndButtonStandAboveTheBanner) {
    ASSERT_NE(panel, nullptr);
    // The canvas's y grows upward from the screen's bottom edge.
    EXPECT_GT(Bottom(*panel->evolveHint), PanelKit::kBannerClearance);
    GM::levelUpgradeBlade = {2, 5, 5, 5};
    panel->CheckEvolve();
    w.RunFrames(1);
    EXPECT_GT(Bottom(panel->buttonEvolve->gameObject()), PanelKit::kBannerClearance);
    EXPECT_GT(Bottom(panel->textEvolveWhy->gameObject()), PanelKit::kBannerClearance);
}
