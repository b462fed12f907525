/*
 * Checks the reading of an SVG's pixel size from its text against the size SDL_image gives when it
 * loads the file. One test compares the two over the whole art folder, one feeds in small snippets
 * that must be accepted or refused, and one covers the path that loads the file when the text
 * gives no size.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/AssetPaths.h"
#include "engine/render/ImageInfo.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// The caller owns the surface IMG_Load returns, so it is freed here and only its size is passed
// on. A failed load returns the untouched Vec2.
Vec2 LoadedSize(const fs::path& file) {
    Vec2 size;
    if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
        size = {static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_FreeSurface(s);
    }
    return size;
}
}  // namespace

// The size read off the text stands in for a full load, so it must agree with it on all our art.
TEST(ImageInfo, DeclaredSizeOfEveryArtFileMatchesItsLoadedSize) {
    int read = 0;
    for (const auto& entry : fs::recursive_directory_iterator(AssetPaths::Resolve("art"))) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Vec2 declared;
        // A file whose text gives no plain size is skipped, not failed.
        if (!ImageInfo::DeclaredSvgSize(text, declared)) continue;
        ++read;
        const Vec2 loaded = LoadedSize(entry.path());
        EXPECT_EQ(declared.x, loaded.x) << entry.path();
        EXPECT_EQ(declared.y, loaded.y) << entry.path();
    }
    // Keeps the test from passing when the folder is empty or nearly every file was skipped.
    EXPECT_GT(read, 100);
}

TEST(ImageInfo, DeclaredSizeOnlyForPlainPixels) {
    struct Case {
        const char* text;
        bool read;
        float w, h;
    };
    // Fractions round up (10.2 gives 11), and stroke-width must not be taken for width. Other
    // units, percentages, exponents, a zero side and a second svg element inside the first are all
    // refused rather than guessed at.
    const Case cases[] = {
        {R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="64px" height="32px">)", true, 64, 32},
        {R"(<svg width='10.2' height = "7" viewBox="0 0 1 1"><rect/></svg>)", true, 11, 7},
        {R"(<svg stroke-width="3" width="5" height="6">)", true, 5, 6},
        {R"(<svg width="10mm" height="10mm">)", false, 0, 0},
        {R"(<svg width="100%" height="100%" viewBox="0 0 8 8">)", false, 0, 0},
        {R"(<svg width="1e2" height="10">)", false, 0, 0},
        {R"(<svg viewBox="0 0 8 8">)", false, 0, 0},
        {R"(<svg width="0" height="8">)", false, 0, 0},
        {R"(<svg width="8" height="8"><svg width="2" height="2"/></svg>)", false, 0, 0},
        {R"(<svgx width="8" height="8">)", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        Vec2 size;
        EXPECT_EQ(ImageInfo::DeclaredSvgSize(c.text, size), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(size.x, c.w) << c.text;
            EXPECT_EQ(size.y, c.h) << c.text;
        }
    }
}

// What the text cannot tell is still found by loading the file.
TEST(ImageInfo, NativeSizeFallsBackToLoading) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("image_info_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "view_box_only.svg";
    // The stream is a temporary, so it is closed and its text written out at the end of this
    // statement, before NativeSize opens the file.
    std::ofstream(file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 12 20"><rect width="12" height="20"/></svg>)";
    const Vec2 size = ImageInfo::NativeSize(file.string());
    EXPECT_EQ(size.x, 12);
    EXPECT_EQ(size.y, 20);
    // A file that cannot be loaded yields a zero size.
    const Vec2 missing = ImageInfo::NativeSize((dir / "missing.svg").string());
    EXPECT_EQ(missing.x, 0);
    EXPECT_EQ(missing.y, 0);
    // Reached even when a check above fails, since EXPECT does not leave the test.
    fs::remove_all(dir);
}
