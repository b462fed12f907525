/*
 * Renders the art sheet to PNG files, loads those files back and compares them with the cell list
 * the sheet keeps after writing. One test runs on the real assets and checks that the art on disk
 * has its cells and that a sample of them shows a picture. The other builds a tiny assets folder
 * of its own, to check the error for an absent folder and the split into pages. Both write under
 * the fixture's folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/BuildInfo.h"
#include "game/tools/ArtSheet.h"
#include "tests/support/PngImage.h"

namespace fs = std::filesystem;

namespace {

fs::path AssetsDir() {
    const char* env = std::getenv("ORCHARDINE_ASSETS");
    return env && *env ? fs::path(env) : fs::path(engine::build::kSourceAssets);
}

struct Sheet : ::testing::Test {
    // ORCHARDINE_ART_SHEET_DIR keeps the pages there for a look.
    fs::path dir = [] {
        const char* keep = std::getenv("ORCHARDINE_ART_SHEET_DIR");
        // The process id keeps test processes running at the same time out of each other's folder.
        return keep && *keep ? fs::path(keep) : fs::temp_directory_path() / ("art_sheet_" + std::to_string(::getpid()));
    }();
    bool keep = std::getenv("ORCHARDINE_ART_SHEET_DIR") != nullptr;

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override {
        if (!keep) fs::remove_all(dir);
    }

    // Pixels of a cell's picture that differ from the cell's plain background.
    static int DrawnPixels(const engine::test::PngImage& page, const game::ArtSheet::Cell& c) {
        int n = 0;
        for (int y = c.y; y < c.y + c.height; ++y)
            for (int x = c.x; x < c.x + c.width; ++x) {
                const std::uint8_t* p = page.At(x, y);
                // A pixel counts once any channel is more than 8 away from the background of 242,
                // 242, 237. A blue of 229 is still background, 228 is drawn, so slight shading is
                // not taken for a picture.
                n += std::abs(p[0] - 242) > 8 || std::abs(p[1] - 242) > 8 || std::abs(p[2] - 237) > 8;
            }
        return n;
    }
};

}  // namespace

TEST_F(Sheet, EverySpriteAndSkeletonPoseGetsALabelledCellThatIsNotBlank) {
    game::ArtSheet sheet(AssetsDir());
    auto files = sheet.Write(dir / "sheet.png");
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files[0], dir / "sheet.png");

    std::vector<engine::test::PngImage> pages;
    for (auto& f : files) {
        auto page = engine::test::PngImage::Load(f.string());
        ASSERT_TRUE(page.loaded()) << f;
        EXPECT_EQ(page.width(), 2400);
        EXPECT_GT(page.height(), 500);
        EXPECT_LE(page.height(), 16000);
        pages.push_back(std::move(page));
    }
    size_t svgs = 0;
    // Counted from the disk, so a newly added picture is expected on the sheet without a change
    // here.
    for (auto& e : fs::recursive_directory_iterator(AssetsDir() / "art")) svgs += e.path().extension() == ".svg";
    size_t sprites = 0, farmerIdle = 0;
    for (auto& c : sheet.cells()) {
        sprites += c.label.ends_with(".svg");
        farmerIdle += c.label.starts_with("Human_") && c.label.find(" / Idle @ ") != std::string::npos;
    }
    EXPECT_EQ(sprites, svgs);
    EXPECT_EQ(farmerIdle, 15u * 3);  // every farmer skin, three poses

    for (const char* label : {"cabbage.svg", "Human_7 / Idle @ 0.00", "Human_0 / Move_Bao @ 0.35",
                              "Boss_Troll / Die @ 0.00", "Cow / Move @ 0.00", "Pet_0 / Idle @ 0.00"}) {
        SCOPED_TRACE(label);
        auto it = std::find_if(sheet.cells().begin(), sheet.cells().end(),
                               [&](auto& c) { return c.label.starts_with(label); });
        ASSERT_NE(it, sheet.cells().end());
        // More than a twentieth of the cell must be drawn: a 100 by 100 cell needs over 500
        // pixels. The cell's page number indexes the pages in the order Write returned their
        // files.
        EXPECT_GT(DrawnPixels(pages[it->page], *it), it->width * it->height / 20);
    }
}

TEST_F(Sheet, MissingFoldersAreNamedAndATallSheetSplitsIntoPages) {
    fs::path assets = dir / "assets";
    // A kept folder may still hold the assets of an earlier run, whose skeletons folder would stop
    // the error from coming.
    fs::remove_all(assets);
    fs::create_directories(assets / "art" / "test");
    game::ArtSheet sheet(assets);
    try {
        sheet.Write(dir / "none.png");
        FAIL() << "no skeletons folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("skeletons"), std::string::npos) << e.what();
    }

    fs::create_directories(assets / "skeletons");
    for (int i = 0; i < 40; ++i)
        std::ofstream(assets / "art" / "test" / ("box" + std::to_string(i) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#336699"/></svg>)";
    // At most six rows of 190 px (1140) fit in 1200, so 20 rows split as 6, 6, 6 and 2: four
    // files.
    sheet.pageWidth = 400;  // two cells a row, 20 rows of about 190 px
    sheet.maxPageHeight = 1200;
    auto files = sheet.Write(dir / "small.png");
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[1], dir / "small-2.png");
    for (auto& f : files) {
        auto page = engine::test::PngImage::Load(f.string());
        ASSERT_TRUE(page.loaded()) << f;
        EXPECT_LE(page.height(), 1200);
    }
    EXPECT_EQ(sheet.cells().size(), 40u);
    // Pages count from zero, so the last cell is on the fourth file.
    EXPECT_EQ(sheet.cells().back().page, 3u);
}
