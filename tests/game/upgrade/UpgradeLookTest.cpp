#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerTemplate.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/kit/PanelKit.h"
#include "game/ui/kit/UpgradeLine.h"
#include "game/upgrade/SystemUpgrade.h"
#include "game/upgrade/UpgradePanelTemplate.h"
#include "tests/game/shop/PanelFixture.h"
#include "tests/support/PanelLook.h"
#include "tests/support/TestWorld.h"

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

namespace {
// The mean colour of a sprite's opaque pixels, drawn alone to fill a small screen: a pixel is
// opaque when it comes out the same on a black and on a white backdrop.
engine::Vec3 OpaqueColour(testing_world::TestWorld& w, engine::Image& backdrop, engine::Image& picture,
                          const std::string& sprite) {
    constexpr int kW = 80, kH = 120;
    picture.sprite = sprite;
    std::vector<std::uint32_t> drawn[2];
    for (int k = 0; k < 2; ++k) {
        backdrop.color = k == 0 ? engine::Color{0, 0, 0, 1} : engine::Color::White();
        auto* render = w.engine.GetSystem<engine::RenderSystem>();
        engine::Screen saved = w.engine.screen();
        w.engine.screen().width = kW;
        w.engine.screen().height = kH;
        auto previous = render->SetRenderer(engine::OffscreenRenderer::Create(kW, kH));
        render->DrawFrame(w.engine, false);
        std::unique_ptr<engine::Renderer> off = render->SetRenderer(std::move(previous));
        w.engine.screen() = saved;
        auto* target = static_cast<engine::OffscreenRenderer*>(off.get());
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) drawn[k].push_back(target->PixelAt(x, y));
    }
    engine::Vec3 sum{};
    int n = 0;
    auto channel = [](std::uint32_t c, int i) { return static_cast<int>((c >> (24 - 8 * i)) & 0xff); };
    for (size_t i = 0; i < drawn[0].size(); ++i) {
        bool same = true;
        for (int c = 0; c < 3; ++c) same = same && std::abs(channel(drawn[0][i], c) - channel(drawn[1][i], c)) <= 8;
        if (!same) continue;
        sum = sum + engine::Vec3{float(channel(drawn[0][i], 0)), float(channel(drawn[0][i], 1)),
                                 float(channel(drawn[0][i], 2))};
        ++n;
    }
    EXPECT_GT(n, 200) << sprite << " is almost empty";
    return n ? sum * (1.0f / static_cast<float>(n)) : sum;
}
}  // namespace

// What the ring wears at each evolution is what the panel promises, and each level's blade is a
// colour of its own, far from the level before, so an evolution never looks like the same blade.
TEST(EvolutionLook, EachLevelsBladeLooksClearlyDifferentFromTheLevelBefore) {
    testing_world::TestWorld w;
    engine::RenderSystem::Install(w.engine);
    engine::GameObject* canvas = engine::ui::MakeCanvas(nullptr, "Canvas");
    auto* backdrop = engine::ui::AddImage(engine::ui::MakeFull(canvas, "Backdrop"), "");
    auto* picture = engine::ui::AddImage(engine::ui::MakeFull(canvas, "Blade"), "");
    // Old art had levels whose mean colour moved by 3 to 22: the same steel or gold again.
    constexpr float kApart = 40;
    engine::Vec3 before{};
    for (int e = 0; e < PlayerTemplate::kBladeSpriteCount; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(UpgradePanelTemplate::BladePicture(e), PlayerTemplate::BladeSpritePath(e));
        engine::Vec3 now = OpaqueColour(w, *backdrop, *picture, PlayerTemplate::BladeSpritePath(e));
        if (e > 0) {
            EXPECT_GT((now - before).Length(), kApart);
        }
        before = now;
    }
}
