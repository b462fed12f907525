/*
 * Runs the whole game headless with the panel option and judges the result from outside, by exit
 * code, error text and screenshot. An open panel is recognised by the share of paper-coloured
 * pixels, compared with a run that differs only in lacking the option.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "tests/support/AppRun.h"
#include "tests/support/TempDir.h"

namespace {
using testing_world::RunGame;

// Share of the pixels in the middle of a screenshot that have the paper colour of a panel board.
double PaperShare(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    // Below any real share, so an unreadable screenshot fails the check for an open panel.
    if (!loaded) return -1;
    // Fixes the layout at four bytes a pixel in the order red, green, blue, alpha, which the
    // indexing below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int paper = 0, all = 0;
    // Samples every fourth pixel of the middle half in height and three quarters in width: 120
    // rows of 102 at 540x960.
    for (int y = rgba->h / 4; y < rgba->h * 3 / 4; y += 4)
        for (int x = rgba->w / 8; x < rgba->w * 7 / 8; x += 4) {
            // Rows are stepped by pitch because a surface may pad them.
            auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            // #FFF6E6, the board's paper
            paper += std::abs(p[0] - 0xFF) <= 3 && std::abs(p[1] - 0xF6) <= 3 && std::abs(p[2] - 0xE6) <= 3;
            ++all;
        }
    SDL_FreeSurface(rgba);
    return static_cast<double>(paper) / all;
}
}  // namespace

TEST(PanelFlag, OpensThePanelOnceTheGameIsUpSoAScreenshotShowsIt) {
    engine::test::TempDir dir;
    for (const char* size : {"540x960", "1080x1920"}) {
        SCOPED_TRACE(size);
        std::string with = (dir / (std::string("with_") + size + ".png")).string();
        std::string without = (dir / (std::string("without_") + size + ".png")).string();
        auto shown = RunGame({"--headless", "--seconds", "3", "--data-dir", dir.Path().string(), "--size", size,
                              "--panel", "systemSetting", "--screenshot", with});
        ASSERT_EQ(shown.exitCode, 0);
        EXPECT_EQ(shown.lastScene, "GamePlay");
        ASSERT_EQ(RunGame({"--headless", "--seconds", "3", "--data-dir", dir.Path().string(), "--size", size,
                           "--screenshot", without})
                      .exitCode,
                  0);
        EXPECT_GT(PaperShare(with), 0.3);
        // Shows that the scene itself has hardly any of this colour.
        EXPECT_LT(PaperShare(without), 0.02);
    }
}

TEST(PanelFlag, AnUnknownNameIsBadUsageThatNamesTheKnownPanels) {
    ASSERT_FALSE(app::PanelNames().empty());
    testing::internal::CaptureStderr();
    int code = RunGame({"--headless", "--panel", "systemSettings"}).exitCode;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find("systemSettings"), std::string::npos) << err;
    for (const std::string& name : app::PanelNames()) EXPECT_NE(err.find(" " + name), std::string::npos) << err;
    EXPECT_EQ(app::PanelPath("systemSetting"), "UIGameplay/systemSetting");
    // Only the short name is accepted; a full path yields an empty string.
    EXPECT_EQ(app::PanelPath("UIGameplay/systemSetting"), "");
}
