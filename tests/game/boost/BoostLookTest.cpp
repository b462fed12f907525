/*
 * Starts all five boosts on a gameplay screen at two sizes and measures the badges, then opens
 * three offers in turn and measures each panel. Positions are compared in canvas units, against
 * the size of the canvas that holds the badges, so the same checks serve both screens. Each size
 * loads the scene afresh, because the layout has to follow the screen size set just before. A
 * picture is saved after the badges and after each offer, for a person to look at.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/boost/BoostTemplates.h"
#include "game/boost/BoosterOffer.h"
#include "game/player/PlayerController.h"
#include "tests/game/boost/BoostFixture.h"

using namespace game;
using boost_test::BoostScene;
using boost_test::GM;

namespace {

// A rectangle's place in canvas units.
engine::Rect CanvasRectOf(engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->CanvasRect(); }

// The edges count as inside, so a panel exactly as wide as the canvas still fits.
bool Inside(const engine::Rect& r, engine::Vec2 canvas) {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= canvas.x && r.y + r.h <= canvas.y;
}
// The comparisons are strict: badges spanning 0 to 100 and 100 to 200 touch but do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// An empty TMPDIR is treated like an unset one; both fall back to /tmp.
std::filesystem::path Shot(const std::string& name) {
    const char* dir = std::getenv("TMPDIR");
    return std::filesystem::path(dir && *dir ? dir : "/tmp") / name;
}

}  // namespace

// All five boosts at once on a phone screen and a large one: the badges stack clear of the screen's
// buttons and edges, and an offer panel fits across the screen. The frames are left in TMPDIR.
TEST_F(BoostScene, BadgesAndOfferFitTheScreenAtPhoneSizes) {
    // The render system is handed only the address, so this object has to stay alive for all the
    // frames drawn below.
    engine::LocalizedTextRasterizer text(w.engine.GetService<engine::Localization>());
    w.engine.GetSystem<engine::RenderSystem>()->SetTextRasterizer(&text);
    GM::key_stage = 2;
    for (engine::Vec2 size : {engine::Vec2{540, 960}, engine::Vec2{1080, 1920}}) {
        std::string tag = std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
        SCOPED_TRACE(tag);
        w.engine.screen() = {int(size.x), int(size.y)};
        UIGameplay* ui = Load();
        ui->PlayerConInfiniteCapacity();
        ui->BladeConMaxCapChem();
        ui->JoytickMaxSpeed();
        ui->VideoSuccessIncreaseCoin();
        ui->JoytickChangeSkinFollowID(7, 0);
        w.RunSeconds(1.2);

        auto* badgeCanvas = Boosts().bgBooster[0]->GetComponentInParent<engine::Canvas>();
        ASSERT_NE(badgeCanvas, nullptr);
        engine::Vec2 canvas = badgeCanvas->size();
        engine::Rect coinButton = CanvasRectOf(*ui->buttonBonusCoin);
        std::vector<engine::Rect> badges;
        for (auto& b : Boosts().bgBooster) {
            ASSERT_TRUE(b->activeSelf());
            engine::Rect r = CanvasRectOf(*b);
            EXPECT_TRUE(Inside(r, canvas));
            EXPECT_FALSE(Overlap(r, coinButton));
            // Clear of the banner's strip at the bottom.
            EXPECT_GT(r.y, 200);
            // Comparing with the badges gathered so far checks each pair once, and never a badge
            // with itself.
            for (const engine::Rect& other : badges) EXPECT_FALSE(Overlap(r, other));
            badges.push_back(r);
        }
        EXPECT_TRUE(
            engine::SaveScreenshot(w.engine, Shot("orchardine_boosts_" + tag + ".png").string(), size.x, size.y));

        // The free first use, the paid use and the skin box's offer.
        for (int variant = 0; variant < 3; ++variant) {
            // The flags are indexed by booster id, and 1 means the free use is spent. Variant 0
            // gives {1, 0, 1} and opens booster 1, whose use is still free; variant 1 gives {1, 1,
            // 1} and opens booster 2, which has to be paid for.
            GM::firstTimeBooster = {1, variant == 0 ? 0 : 1, 1};
            if (variant == 2)
                ui->ShowUISkinBooster(1, nullptr);
            else
                ui->ShowUIBooster(variant == 0 ? 1 : 2, nullptr);
            w.RunSeconds(0.6);
            auto* panel = w.engine.FindFirst<BoosterOffer>();
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(Inside(CanvasRectOf(panel->gameObject()), canvas));
            std::string name = "orchardine_offer_" + std::to_string(variant) + "_" + tag + ".png";
            EXPECT_TRUE(engine::SaveScreenshot(w.engine, Shot(name).string(), size.x, size.y));
            panel->OnclickClose();
            // The closed panel needs time to slide away, or the next FindFirst could return it
            // instead of the new one.
            w.RunSeconds(0.3);
        }
    }
}
