#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/setting/SystemSetting.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/kit/TabStrip.h"
#include "game/wiring/Features.h"
#include "tests/game/shop/PanelFixture.h"
#include "tests/support/PanelLook.h"

using namespace game;
using GM = GameManager;

namespace {
// A phone's smallest screen the game is laid out for, and the smallest text a player reads on it.
constexpr int kWidth = 540, kHeight = 960;
constexpr float kMinPixels = 14;

// Every panel a feature registers, opened through the screen as the game opens it, and the screen
// and the world's labels around it, in every language: each text a player reads is drawn at least
// kMinPixels high on a small phone and stays inside its box.
class ReadableText : public testing_world::GameplaySceneFixture {
  protected:
    void SetUp() override {
        loc = w.engine.GetService<engine::Localization>();
        text = std::make_unique<engine::LocalizedTextRasterizer>(loc);
        engine::RenderSystem::Install(w.engine)->SetTextRasterizer(text.get());
    }

    // On the small phone and on one twice its size, where the fits land on other whole pixels.
    void Expect(engine::GameObject& root, const std::string& view) {
        for (int times : {1, 2})
            EXPECT_EQ(
                testing_world::ReadableProblems(w.engine, root, kWidth * times, kHeight * times, kMinPixels * times),
                std::vector<std::string>{})
                << view << " in " << loc->CurrentLanguage() << " at " << kWidth * times << "x" << kHeight * times;
    }

    // The screen, the farmers' placards, the building names and the tutorial's bubble.
    void ExpectScreen(const std::string& view) {
        for (engine::Canvas* c : w.engine.FindAll<engine::Canvas>())
            if (!c->transform().parent() ||
                !c->transform().parent()->gameObject().GetComponentInParent<engine::Canvas>())
                Expect(c->gameObject(), view + " " + c->gameObject().name());
    }

    // Opens each panel, walks its tabs (and the language board), checks every view, closes it.
    void ExpectPanels() {
        for (const Feature& f : Features::All())
            for (const PanelTemplate& p : f.panels) {
                if (!p.open) continue;
                auto before = w.engine.FindAll<GameplayPanel>();
                p.open(*ui);
                w.RunSeconds(0.6);
                GameplayPanel* panel = nullptr;
                for (GameplayPanel* made : w.engine.FindAll<GameplayPanel>())
                    if (std::find(before.begin(), before.end(), made) == before.end()) panel = made;
                ASSERT_NE(panel, nullptr) << p.path;
                engine::GameObject& root = panel->gameObject();
                Expect(root, p.path);
                for (TabStrip* tabs : w.engine.FindAll<TabStrip>()) {
                    if (tabs->gameObject().GetComponentInParent<GameplayPanel>() != panel) continue;
                    for (size_t i = 0; i < tabs->buttonAll.size(); ++i)
                        if (auto* tab = tabs->buttonAll[i].Get(); tab && tab->IsPressable()) {
                            tab->Click();
                            w.RunFrames(1);
                            Expect(root, p.path + " tab " + std::to_string(i));
                        }
                }
                if (auto* setting = dynamic_cast<SystemSetting*>(panel)) {
                    setting->OnclickLanguage();
                    w.RunFrames(1);
                    Expect(root, p.path + " languages");
                    // No language's name is drawn smaller than the others.
                    std::set<float> sizes;
                    for (int i = 0; i < static_cast<int>(setting->imgButtonLanguage.size()); ++i)
                        if (auto* name = testing_world::Find(root, "Language" + std::to_string(i) + "/Name"))
                            sizes.insert(name->GetComponent<engine::Text>()->drawnFontSize());
                    EXPECT_EQ(sizes.size(), 1u) << loc->CurrentLanguage();
                }
                w.engine.Destroy(&root);
                w.RunFrames(1);
            }
    }

    engine::Localization* loc = nullptr;
    std::unique_ptr<engine::LocalizedTextRasterizer> text;
    UIGameplay* ui = nullptr;
};

TEST_F(ReadableText, EveryPanelInEveryLanguageOnASmallPhone) {
    GM::key_stage = GM::stage = 3;
    GM::countDailyReward = 1;
    GM::totalCoin = 123456;
    GM::totalGem = 250;
    GM::bonusDailyRewards = {2, 2, 1, 1, 0, 0, 0};
    ui = Load();
    ASSERT_NE(ui, nullptr);
    for (const engine::Language& language : loc->Languages()) {
        ASSERT_TRUE(loc->SetLanguage(language.name, language.code));
        w.RunFrames(1);
        ExpectScreen("screen");
        ExpectPanels();
    }
}

// The first stage shows the tutorial's bubble over the farmer.
TEST_F(ReadableText, TheTutorialStageInEveryLanguage) {
    ui = Load();
    ASSERT_NE(ui, nullptr);
    w.RunSeconds(1);
    for (const engine::Language& language : loc->Languages()) {
        ASSERT_TRUE(loc->SetLanguage(language.name, language.code));
        w.RunFrames(1);
        ExpectScreen("tutorial");
    }
}

}  // namespace
