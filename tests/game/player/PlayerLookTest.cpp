/*
 * Draws the farmer off screen before and after the storage fills and compares the two frames pixel
 * by pixel. The constructor sets up player and camera for each test, Draw lends the render system
 * an off-screen renderer for one frame, and Changed counts the differences in a rectangle. The bar
 * must alter a patch over the head and leave the rows from 1100 on untouched.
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
#include "game/player/CameraFollow.h"
#include "tests/game/player/PhoneLookFixture.h"
#include "tests/game/player/PlayerFixture.h"

using namespace game;
using player_test::PlayerFixture;

namespace {
// The farmer at phone size on grass: blades out, the storage bar over the head.
class PlayerLook : public player_test::PhoneLookFixture {
  protected:
    PlayerLook() {
        Spawn();
        auto* follow = PlayerTemplate::BuildCamera(*w.engine.CreateObject("Camera"), parts, player_test::Tuning());
        // With no offset the farmer stays at the frame's middle, about (540, 960), which the fixed
        // pixel rectangles below rely on.
        follow->offset = {};
        w.RunFrames(10);
    }
    // Pixels that changed between two frames inside a rectangle.
    static int Changed(const engine::OffscreenRenderer& a, const engine::OffscreenRenderer& b, int x0, int y0, int x1,
                       int y1) {
        // The upper bounds are exclusive: 440 to 640 by 740 to 800 compares 200 * 60 = 12000
        // pixels.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += a.PixelAt(x, y) != b.PixelAt(x, y);
        return n;
    }
    std::unique_ptr<engine::OffscreenRenderer> Draw() {
        auto off = engine::OffscreenRenderer::Create(kWidth, kHeight);
        engine::OffscreenRenderer* frame = off.get();
        auto* render = w.engine.GetSystem<engine::RenderSystem>();
        // The former renderer is kept and put back after the frame, so later drawing, such as the
        // screenshot, goes through it again.
        auto previous = render->SetRenderer(std::move(off));
        render->DrawFrame(w.engine, false);
        auto drawn = render->SetRenderer(std::move(previous));
        EXPECT_EQ(drawn.get(), frame);
        // The cast holds because the pointer handed back is the renderer lent above; release
        // passes its ownership to the caller.
        return std::unique_ptr<engine::OffscreenRenderer>(static_cast<engine::OffscreenRenderer*>(drawn.release()));
    }
};
}  // namespace

TEST_F(PlayerLook, StorageBarFillsOverTheFarmersHead) {
    auto empty = Draw();
    GameManager::totalPointFruit = 60;
    player().SlideKho();
    auto partly = Draw();
    // The bar sits about 1.85 units (178 px) over the farmer, 2.2 units (210 px) wide at the centre.
    EXPECT_GT(Changed(*empty, *partly, 440, 740, 640, 800), 1500);
    EXPECT_EQ(Changed(*empty, *partly, 0, 1100, 1080, 1920), 0);
    const char* dir = std::getenv("TMPDIR");
    // An unset and an empty TMPDIR both fall back to /tmp.
    std::filesystem::path shot = std::filesystem::path(dir && *dir ? dir : "/tmp") / "orchardine_player.png";
    EXPECT_TRUE(engine::SaveScreenshot(w.engine, shot.string(), kWidth, kHeight));
}
