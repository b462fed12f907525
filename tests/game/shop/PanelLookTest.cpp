/*
 * Drives one loaded gameplay scene through its panels and shoots each view under a file name built
 * from view, language code and width, expecting an empty list of text problems every time. SetUp
 * puts the rasterizer, the camera and a fixed game state in place before it loads the scene. Each
 * test then calls CheckAll once per language on that same scene, so CheckAll closes every panel it
 * opens before the next one is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameManager.h"
#include "game/daily/DailyReward.h"
#include "game/offers/SystemWatchGem.h"
#include "game/offers/SystemWatchReward.h"
#include "game/shop/SystemShop.h"
#include "game/ui/UIGameplay.h"
#include "tests/game/shop/PanelFixture.h"
#include "tests/support/PanelLook.h"

using namespace game;
using GM = GameManager;

namespace {
// The shop, the daily reward and the offers as a phone shows them, in languages of every script
// and the longest words: no text runs out of its box or over another.
class PanelLook : public testing_world::GameplaySceneFixture {
  protected:
    // The GameManager values are set before Load, so the scene starts from them. They mix states
    // within one tab: skins 2 and 9 have levels, effect 1 is owned and worn, pet 1 is owned while
    // pet 0 has 4 adverts counted.
    void SetUp() override {
        loc = w.engine.GetService<engine::Localization>();
        text = std::make_unique<engine::LocalizedTextRasterizer>(loc);
        engine::RenderSystem::Install(w.engine)->SetTextRasterizer(text.get());
        camera = std::make_unique<testing_world::LookCamera>(w.engine);
        GM::key_stage = 3;
        GM::countDailyReward = 1;
        GM::totalGem = 250;
        GM::levelSkin[2] = 3;
        GM::levelSkin[9] = 5;
        GM::levelEffect[1] = 1;
        GM::idEffect = 1;
        GM::totalWatchAds = 7;
        GM::watchAdsPet = {4, 0, 0};
        GM::levelPet = {0, 1, 0};
        GM::bonusDailyRewards = {2, 2, 1, 1, 0, 0, 0};
        ui = Load();
    }
    // Every view of every panel, each drawn and checked.
    void CheckAll(const std::string& language, bool large) {
        ASSERT_TRUE(loc->SetLanguage(language));
        // An ASSERT that fails in here leaves only this lambda, so CheckAll still goes on to the
        // remaining views.
        auto shoot = [&](engine::GameObject& shown, const std::string& view) {
            w.RunFrames(2);
            for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
                // Without large, just the 540 by 960 picture is taken.
                if (width == 1080 && !large) continue;
                std::string name = view + "_" + loc->CurrentCode() + "_" + std::to_string(width) + ".png";
                SCOPED_TRACE(name);
                ASSERT_TRUE(camera->Shoot(width, height, name));
                EXPECT_EQ(testing_world::TextProblems(shown), std::vector<std::string>{});
            }
        };
        ui->ShowUIShop();
        w.RunSeconds(0.6);
        SystemShop* shop = w.engine.FindFirst<SystemShop>();
        ASSERT_NE(shop, nullptr);
        const char* pages[] = {"shop_skins", "shop_effects", "shop_pets"};
        for (int tab = 0; tab < 3; ++tab) {
            shop->CheckBtnAll(tab);
            shoot(shop->gameObject(), pages[tab]);
        }
        // The loop above ends on the pets tab, so the skins tab is reopened before single skins
        // are picked.
        shop->CheckBtnAll(0);
        // Skins 2 and 9 were given levels 3 and 5 in SetUp; 8 and 14 were given none there.
        for (int skin : {2, 9, 8, 14}) {
            shop->OnclickSkinAll(skin);
            shoot(shop->gameObject(), "shop_skin" + std::to_string(skin));
        }
        shop->OnclickClose();
        // The shop needs time to slide out. It must be gone before the next language, where
        // FindFirst looks for a shop again.
        w.RunSeconds(0.5);

        ui->ShowUIDailyReward();
        w.RunSeconds(0.6);
        DailyReward* daily = w.engine.FindFirst<DailyReward>();
        ASSERT_NE(daily, nullptr);
        shoot(daily->gameObject(), "daily");
        daily->DestroyObject();

        ui->ShowUIWatchBonusGem(5);
        w.RunSeconds(0.6);
        SystemWatchGem* gem = w.engine.FindFirst<SystemWatchGem>();
        ASSERT_NE(gem, nullptr);
        shoot(gem->gameObject(), "gem");
        gem->OnclickClose();
        w.RunSeconds(0.5);

        ui->ShowUIWatchBonusRewardKillBoss({TypeReward::Coin, 25000, 0});
        w.RunSeconds(0.6);
        SystemWatchReward* boss = w.engine.FindFirst<SystemWatchReward>();
        ASSERT_NE(boss, nullptr);
        shoot(boss->gameObject(), "boss");
        boss->Close();
        w.RunSeconds(0.5);
    }

    engine::Localization* loc = nullptr;
    // The render system is handed a raw pointer to this, so it has to stay alive for as long as
    // text is drawn.
    std::unique_ptr<engine::LocalizedTextRasterizer> text;
    std::unique_ptr<testing_world::LookCamera> camera;
    UIGameplay* ui = nullptr;
};
}  // namespace

TEST_F(PanelLook, EnglishAndTheOtherScripts) {
    for (const char* language : {"English", "Russian", "Thai", "Chinese", "Korean"}) {
        SCOPED_TRACE(language);
        CheckAll(language, true);
    }
}

TEST_F(PanelLook, TheLongestWords) {
    for (const char* language : {"German", "French", "Vietnamese", "Portuguese", "Indonesian", "Spanish", "Malaysia"}) {
        SCOPED_TRACE(language);
        CheckAll(language, false);
    }
}
