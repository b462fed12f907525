/*
 * Renders the harvest scene off screen and checks by pixels that a cut crop leaves the picture and
 * later comes back. The fixture builds the scene once, the test then takes one picture before the
 * cut, one after it and one after regrowth, and compares the same small window in all three. The
 * pictures are comparable because the player and the camera stay where they are, so the crop is
 * what changes inside the window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "game/harvest/FruitGenerator.h"
#include "game/player/CameraFollow.h"
#include "tests/game/harvest/HarvestFixture.h"
#include "tests/game/player/PhoneLookFixture.h"

using namespace game;

namespace {
// The shipped templates at phone size: a wheat field beside the farmer, a tree and a cow pen.
class HarvestLook : public player_test::PhoneLookFixture {
  protected:
    // The zero camera offset puts the player in the middle of the picture, which the test relies
    // on when it turns world positions into pixels. The closing two frames let the spawned objects
    // settle before anything is drawn.
    HarvestLook() {
        HarvestTemplates::Register(w.engine);
        Spawn();
        player().idFruit = {0, 100, -1};
        auto* follow = PlayerTemplate::BuildCamera(*w.engine.CreateObject("Camera"), parts, player_test::Tuning());
        follow->offset = {};
        Field({-4, -2}, 0);
        Field({-4, 8}, 1)->pointDown->SetLocalPosition({8, -4, 0});
        w.engine.Instantiate(HarvestTemplates::TreePath("oak"), {3.5f, -6, 0});
        w.RunFrames(2);
    }
    // The slot is an index into the player's idFruit, so slot 0 grows produce 0 and slot 1 holds
    // animal 100. It is set before the constructor runs its frames.
    FruitGenerator* Field(engine::Vec2 at, int slot) {
        auto* g = w.engine.Instantiate(HarvestTemplates::kField, {at.x, at.y, 0})->GetComponent<FruitGenerator>();
        g->fruitId = slot;
        return g;
    }
    // Lends a fresh renderer to the render system for one frame, then puts the previous one back.
    // The second SetRenderer hands back the renderer installed just above, which is why the
    // downcast is valid; the caller owns it and can read its pixels.
    std::unique_ptr<engine::OffscreenRenderer> Draw() {
        auto off = engine::OffscreenRenderer::Create(kWidth, kHeight);
        auto* render = w.engine.GetSystem<engine::RenderSystem>();
        auto previous = render->SetRenderer(std::move(off));
        render->DrawFrame(w.engine, false);
        auto drawn = render->SetRenderer(std::move(previous));
        return std::unique_ptr<engine::OffscreenRenderer>(static_cast<engine::OffscreenRenderer*>(drawn.release()));
    }
};
}  // namespace

TEST_F(HarvestLook, ACutCropFadesFromTheFieldAndGrowsBack) {
    const char* dir = std::getenv("TMPDIR");
    std::filesystem::path shot = std::filesystem::path(dir && *dir ? dir : "/tmp") / "orchardine_harvest.png";
    EXPECT_TRUE(engine::SaveScreenshot(w.engine, shot.string(), kWidth, kHeight));

    // The crop at the far corner of the field, out of the ring's reach.
    FruitController* corner = nullptr;
    for (auto* f : w.engine.FindAll<FruitController>())
        if (f->typeFruit == 0 && (!corner || f->transform().position().y < corner->transform().position().y ||
                                  f->transform().position().x < corner->transform().position().x))
            corner = f;
    ASSERT_NE(corner, nullptr);
    auto standing = Draw();
    corner->ThuhoachNow(player().transform());
    w.RunSeconds(1);
    auto cut = Draw();
    engine::Vec3 p = corner->transform().position();
    // World units to pixels: the camera shows 20 units down the 1920 pixels.
    int px = kWidth / 2 + static_cast<int>(p.x * 96), py = kHeight / 2 - static_cast<int>(p.y * 96);
    int changed = 0;
    // The window is 60 by 60, or 3600 pixels, so more than 600 changed pixels means over a sixth
    // of it.
    for (int y = py - 30; y < py + 30; ++y)
        for (int x = px - 30; x < px + 30; ++x) changed += standing->PixelAt(x, y) != cut->PixelAt(x, y);
    EXPECT_GT(changed, 600);
    // Shipped crops regrow in at most 10 seconds, and one second has already passed since the cut.
    w.RunSeconds(10);
    auto regrown = Draw();
    int differs = 0;
    for (int y = py - 30; y < py + 30; ++y)
        for (int x = px - 30; x < px + 30; ++x) differs += standing->PixelAt(x, y) != regrown->PixelAt(x, y);
    // A few pixels may differ, but fewer than 60 of the 3600.
    EXPECT_LT(differs, 60);
}
