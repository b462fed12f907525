/*
 * Checks the white and red blinking of an image frame by frame. The fixture puts the flicker
 * component on a bar with an image, and the tests compare strings with one letter for each frame.
 * This pins down the exact frame of each colour change, also when two chains overlap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/ImageFlicker.h"
#include "tests/support/TestWorld.h"

using namespace game;
using engine::Color;

namespace {
class ImageFlickerTest : public ::testing::Test {
  protected:
    ImageFlickerTest() {
        engine::GameObject* canvas = engine::ui::MakeCanvas(nullptr, "Canvas");
        engine::GameObject* bar = engine::ui::MakeRect(canvas, "SlideKho", {0.5f, 1}, {0.5f, 1}, {0, -100}, {600, 60});
        // The bar starts green, so a change to white is visible even when nothing blinks.
        image = engine::ui::AddImage(bar, "", {0.3f, 0.8f, 0.3f, 1});
        flicker = bar->AddComponent<ImageFlicker>();
    }
    // 'W' or 'R' for each frame's colour over the seconds.
    std::string Colours(double seconds) {
        std::string out;
        // Rounding keeps the frame count right when the division falls just short of a whole
        // number; 0.8 s is 48 frames.
        for (long i = 0; i < std::lround(seconds / w.kStep); ++i) {
            w.RunFrames(1);
            out += image->color == Color::White() ? 'W' : image->color == Color::Red() ? 'R' : '?';
        }
        return out;
    }
    static std::string Run(char c, int frames) { return std::string(frames, c); }

    testing_world::TestWorld w;
    engine::Image* image = nullptr;
    ImageFlicker* flicker = nullptr;
};
}  // namespace

TEST_F(ImageFlickerTest, BlinksWhiteAndRedUntilCancelled) {
    ASSERT_EQ(flicker->img.Get(), image);
    flicker->Flicker();
    EXPECT_EQ(image->color, Color::White());
    // White for 0.25 s (15 frames), red for 0.15 s (9 frames), and again.
    EXPECT_EQ(Colours(0.8), Run('W', 14) + Run('R', 9) + Run('W', 15) + Run('R', 9) + Run('W', 1));
    flicker->CancelFlicker();
    EXPECT_EQ(image->color, Color::White());
    EXPECT_EQ(Colours(2), Run('W', 120));
}

TEST_F(ImageFlickerTest, FlickerTwiceRunsTwoChainsThatOneCancelStops) {
    flicker->Flicker();
    w.RunFrames(12);  // 0.2 s in, the second chain starts
    flicker->Flicker();
    // Each change comes from whichever chain fires next: red at 0.25 (first), 0.45 (second),
    // white at 0.40 (first), 0.60 (second).
    std::string seen = Colours(0.5);
    // Counted from the first call, this covers frames 13 to 42. The first chain turns red at 15
    // and 39 and white at 24; the second turns red at 27 and white at 36.
    EXPECT_EQ(seen, Run('W', 2) + Run('R', 9) + Run('W', 3) + Run('R', 9) + Run('W', 3) + Run('R', 4));
    // At frame 42 one chain is waiting to turn white and the other to turn red, so both calls are
    // pending.
    EXPECT_TRUE(flicker->IsInvoking("ColorZero") && flicker->IsInvoking("ColorNormal"));
    flicker->CancelFlicker();
    EXPECT_FALSE(flicker->IsInvoking());
    EXPECT_EQ(Colours(2), Run('W', 120));
}

TEST_F(ImageFlickerTest, CancelWithoutFlickerOnlyWhitensTheImage) {
    flicker->CancelFlicker();
    EXPECT_EQ(image->color, Color::White());
    EXPECT_FALSE(flicker->IsInvoking());
}
