/*
 * Lays out and draws localized text with real language data, then checks line ranges, sizes and
 * pixels. Text and a style go into the renderer, which gives back a layout of lines and coloured
 * pieces and, when drawn, an RGBA surface held by a bounded cache. The tests read that surface
 * directly to see where ink fell and in which colour. Separate checks hold the measuring path to
 * the sizes of the drawn pictures and save a sheet with a line per language.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/i18n/TextRenderer.h"
#include "engine/i18n/Utf8.h"
#include "tests/engine/i18n/I18nTestAssets.h"

namespace engine {
namespace {

// Reads four bytes in the order R, G, B, A, so the surface must be SDL_PIXELFORMAT_RGBA32. Rows
// are stepped by pitch because they may be padded. Nothing is range-checked: x and y must lie
// inside the surface.
SDL_Color PixelAt(const SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

// Loads the strings anew and makes a new renderer for each test, so cache counts and the chosen
// language do not carry over from one test to the next.
class TextRendering : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs with a null
        // renderer.
        ASSERT_TRUE(loc.Load(test::I18nDir())) << loc.Error();
        renderer = std::make_unique<TextRenderer>(&loc);
    }
    // Lines must cover the text in order, losing nothing, and each must fit the box.
    void ExpectWrapped(const TextLayout& layout, int width) {
        // Must come before front() and back(), which need a line to exist. A failed ASSERT leaves
        // only this helper; the calling test goes on.
        ASSERT_GE(layout.lines.size(), 3u);
        EXPECT_EQ(layout.lines.front().begin, 0u);
        EXPECT_EQ(layout.lines.back().end, layout.text.size());
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            EXPECT_LE(layout.lines[i].width, width) << "line " << i;
            EXPECT_GT(layout.lines[i].width, 0) << "line " << i;
            if (i > 0) {
                // End is exclusive, so equal neighbours mean that no character is dropped or
                // repeated, not even the space at a break.
                EXPECT_EQ(layout.lines[i].begin, layout.lines[i - 1].end);
            }
        }
    }
    // Declared before the renderer, which is given its address: members are destroyed in reverse
    // order, so the strings outlive it.
    Localization loc;
    std::unique_ptr<TextRenderer> renderer;
};

TEST_F(TextRendering, ThaiWrapsBetweenDictionaryWordsOnly) {
    ASSERT_TRUE(loc.SetLanguage("Thai"));
    // Several strings are joined so that the text fills the three lines ExpectWrapped asks for.
    const std::string text = loc.GetText("Notification/Push_Notification_0") + loc.GetText("Upgrade/Delivery_0") +
                             loc.GetText("Notification/Tutorial_DeliveryQuest");
    TextStyle style;
    style.pixelSize = 28;
    style.wrapWidth = 180;
    TextLayout layout = renderer->Layout(text, style);
    ExpectWrapped(layout, style.wrapWidth);
    // Asks about layout.text rather than the string passed in, because line positions index the
    // laid-out text, which can differ from the input: \r\n, for one, becomes \n there.
    auto words = renderer->Breaker().ThaiWordBreaks(layout.text);
    for (size_t i = 1; i < layout.lines.size(); ++i) {
        size_t at = layout.lines[i].begin;
        bool afterSpace = layout.text[at - 1] == U' ';
        bool wordBoundary = std::find(words.begin(), words.end(), at) != words.end();
        EXPECT_TRUE(afterSpace || wordBoundary)
            << "line " << i
            << " starts inside a word: " << EncodeUtf8(std::u32string_view(layout.text).substr(at - 2, 4));
    }
}

TEST_F(TextRendering, ChineseWrapsBetweenCharactersButNotBeforeClosingPunctuation) {
    ASSERT_TRUE(loc.SetLanguage("Chinese"));
    const std::string text = loc.GetText("Notification/Push_Notification_0") +
                             loc.GetText("Notification/Tutorial_DeliveryQuest") + loc.GetText("Upgrade/Delivery_1");
    TextStyle style;
    style.pixelSize = 30;
    style.wrapWidth = 200;
    TextLayout layout = renderer->Layout(text, style);
    ExpectWrapped(layout, style.wrapWidth);
    for (const auto& line : layout.lines) {
        char32_t first = layout.text[line.begin];
        EXPECT_TRUE(first != U'！' && first != U'。' && first != U'，') << EncodeUtf8(std::u32string(1, first));
    }
    // Lines are full: a line ends only where the next character would not have fitted.
    const auto& first = layout.lines[0];
    // Lays out the first line plus the one character after it, with no wrap width set. A result of
    // 200 or less would mean that the line was broken too early. Only the first line is measured
    // this way; one cut short to keep punctuation off the next line's start could fail the check.
    TextStyle oneLine;
    oneLine.pixelSize = style.pixelSize;
    TextLayout longer =
        renderer->Layout(EncodeUtf8(std::u32string_view(layout.text).substr(0, first.end + 1)), oneLine);
    EXPECT_GT(longer.width, style.wrapWidth);
}

TEST_F(TextRendering, OverlongWordIsCutButKeepsMarksOnTheirLetter) {
    TextStyle style;
    style.pixelSize = 24;
    style.wrapWidth = 60;
    TextLayout layout = renderer->Layout("Thời gian tăng lực Lagerkapazitätsüberschreitung", style);
    EXPECT_GE(layout.lines.size(), 4u);
    for (const auto& line : layout.lines) {
        EXPECT_LE(line.width, style.wrapWidth);
        // No line may be empty, even where a single word is wider than the box: each line has to
        // take at least one character or the layout would not move on.
        EXPECT_LT(line.begin, line.end);
    }
    // The values go by position: size 24, colour, alignment, wrap width 20, line spacing and
    // language. Reordering the fields of TextStyle would change their meaning. Each syllable is a
    // consonant with two combining marks, and the narrow box forces cuts between syllables.
    TextLayout thai = renderer->Layout("ที่ที่ที่ที่ที่ที่", {24, Color::White(), TextAlign::Left, 20, 1.0f, "th"});
    for (const auto& line : thai.lines) EXPECT_FALSE(IsCombiningMark(thai.text[line.begin]));
}

TEST_F(TextRendering, ColourSpanChangesThePixelsOfItsText) {
    TextStyle style;
    style.pixelSize = 40;
    style.color = {1, 0, 0, 1};
    auto rendered = renderer->Render("HHH<color=#00FF00>HHH</color>HHH", style);
    const SDL_Surface* s = rendered->surface.get();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->format->format, SDL_PIXELFORMAT_RGBA32);
    const auto& pieces = rendered->layout.lines.at(0).pieces;
    // One piece per run of colour: red, green, red. An ASSERT, since the pieces are indexed below.
    ASSERT_EQ(pieces.size(), 3u);
    auto countInk = [&](const TextPiece& piece, bool green) {
        int matching = 0, other = 0;
        for (int y = 0; y < s->h; ++y) {
            // Leaves out two columns at either side of the piece, where ink of the neighbouring
            // colour may reach in.
            for (int x = piece.x + 2; x < piece.x + piece.width - 2; ++x) {
                SDL_Color c = PixelAt(s, x, y);
                // Only nearly opaque pixels are judged; the soft edges of glyphs are passed over.
                if (c.a < 250) continue;
                bool isGreen = c.g > 240 && c.r < 15 && c.b < 15;
                bool isRed = c.r > 240 && c.g < 15 && c.b < 15;
                (green ? isGreen : isRed) ? ++matching : ++other;
            }
        }
        // Without a minimum, a piece with no ink at all would pass the check for wrong colours.
        EXPECT_GT(matching, 100);
        EXPECT_EQ(other, 0);
    };
    countInk(pieces[0], false);
    countInk(pieces[1], true);
    countInk(pieces[2], false);
}

TEST_F(TextRendering, AlignmentPlacesTheLineInTheBox) {
    TextStyle style;
    style.pixelSize = 32;
    style.wrapWidth = 400;
    // Draws the word with the given alignment and returns the first and last column holding ink.
    // With no ink it would return the surface width and -1.
    auto inkColumns = [&](TextAlign align) {
        style.align = align;
        auto r = renderer->Render("Stage", style);
        const SDL_Surface* s = r->surface.get();
        // With a wrap width set, the surface is as wide as the box, not as the text; the column
        // checks below rely on it.
        EXPECT_EQ(s->w, 400);
        int lo = s->w, hi = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (PixelAt(s, x, y).a > 128) lo = std::min(lo, x), hi = std::max(hi, x);
        return std::make_pair(lo, hi);
    };
    auto left = inkColumns(TextAlign::Left), centre = inkColumns(TextAlign::Center),
         right = inkColumns(TextAlign::Right);
    // Six pixels of slack allow for the blank margin that glyphs have at their sides.
    EXPECT_LT(left.first, 6);
    EXPECT_GT(right.second, 400 - 6);
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 200, 6);
    // Equal ink widths show that alignment moves the line without changing how it is drawn.
    EXPECT_EQ(left.second - left.first, right.second - right.first);
}

TEST_F(TextRendering, LinesAndSpacingSetTheHeight) {
    TextStyle style;
    style.pixelSize = 30;
    TextLayout one = renderer->Layout("Sound", style);
    TextLayout three = renderer->Layout("Sound\nMusic\r\nLanguage", style);
    // \r\n counts as one break; taken as two it would give four lines.
    ASSERT_EQ(three.lines.size(), 3u);
    EXPECT_EQ(three.height, one.height + 2 * three.lineAdvance);
    style.lineSpacing = 2.0f;
    TextLayout spaced = renderer->Layout("Sound\nMusic\r\nLanguage", style);
    // One pixel of slack lets each advance be rounded by itself: 35.4 would give 35, doubled 70,
    // while 70.8 gives 71.
    EXPECT_NEAR(spaced.lineAdvance, 2 * three.lineAdvance, 1);
    EXPECT_EQ(spaced.lines[2].y, 2 * spaced.lineAdvance);
    EXPECT_EQ(EncodeUtf8(spaced.text), "Sound\nMusic\nLanguage");
}

TEST_F(TextRendering, CacheReturnsTheSameImageAndStaysBounded) {
    TextStyle style;
    auto a = renderer->Render("Upgrade", style);
    // Compares the pointers, so equal means the very same image and not merely one that looks
    // alike.
    EXPECT_EQ(renderer->Render("Upgrade", style), a);
    style.color = {0, 0, 1, 1};
    EXPECT_NE(renderer->Render("Upgrade", style), a);
    style.color = Color::White();
    style.wrapWidth = 300;
    EXPECT_NE(renderer->Render("Upgrade", style), a);
    style.wrapWidth = 0;
    style.language = "th";  // another font chain
    EXPECT_NE(renderer->Render("Upgrade", style), a);
    // Four styles were drawn: the first, the blue one, the one 300 wide and the Thai one. The
    // repeated call added nothing.
    EXPECT_EQ(renderer->Cache().Size(), 4u);

    // The first limit counts images, the second bytes, here too large to matter. Entries are
    // dropped inside SetLimits itself, not at the next Render.
    renderer->Cache().SetLimits(2, 1u << 30);
    EXPECT_EQ(renderer->Cache().Size(), 2u);
    style.language.clear();
    auto again = renderer->Render("Upgrade", style);
    // The test still holds the old image, so its address cannot be used again and different
    // pointers prove a new drawing.
    EXPECT_NE(again, a);  // evicted and drawn anew
    EXPECT_EQ(again->layout.width, a->layout.width);
    EXPECT_EQ(renderer->Cache().Size(), 2u);

    renderer->Cache().SetLimits(100, 1);  // byte bound: only the newest stays
    renderer->Render("Music", style);
    EXPECT_EQ(renderer->Cache().Size(), 1u);
}

TEST_F(TextRendering, EmptyTextGivesAnEmptyImage) {
    // Empty text still has one line with a height, and a surface one pixel wide in place of a null
    // one.
    auto r = renderer->Render("", {});
    ASSERT_NE(r->surface, nullptr);
    EXPECT_EQ(r->surface->w, 1);
    EXPECT_EQ(r->layout.lines.size(), 1u);
    EXPECT_GT(r->layout.height, 0);
}

// Fitting a text to its box measures it at many sizes instead of drawing it: the sizes must be those
// of the pictures drawn.
TEST_F(TextRendering, MeasuredSizeIsTheDrawnPicturesSize) {
    LocalizedTextRasterizer raster(&loc);
    struct Case {
        const char* text;
        int wrapWidth;
        const char* language;
    } cases[] = {{"REWARD BONUS", 0, ""},
                 {"x180", 0, ""},
                 {"", 0, ""},
                 {"Sharper blades, faster harvest!", 120, ""},
                 {"<color=#ff0000>+16</color> coins\nsecond line", 0, ""},
                 {"\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a", 40, "th"}};
    for (const Case& c : cases)
        for (int px : {9, 22, 27, 30}) {
            TextStyle style;
            style.pixelSize = px;
            style.wrapWidth = c.wrapWidth;
            style.language = c.language;
            // A factor of 1.2 makes fractional line advances likely, so a rounding done
            // differently when measuring would show in the cases with several lines.
            style.lineSpacing = 1.2f;
            int w = 0, h = 0;
            ASSERT_TRUE(raster.Measure(c.text, style, w, h)) << c.text;
            // The caller owns this surface and frees it below, unlike the shared image that Render
            // returns.
            SDL_Surface* s = raster.Rasterize(c.text, style);
            ASSERT_NE(s, nullptr) << c.text;
            EXPECT_EQ(w, s->w) << c.text << " at " << px;
            EXPECT_EQ(h, s->h) << c.text << " at " << px;
            SDL_FreeSurface(s);
        }
}

// Draws one line per language into a sheet to look at; checks that each line put ink on it.
TEST_F(TextRendering, SampleSheetOfAllLanguages) {
    std::vector<std::shared_ptr<const RenderedText>> lines;
    for (const auto& lang : loc.Languages()) {
        loc.SetLanguage(lang.name, lang.code);
        std::string text = lang.native + " · " + loc.GetText("General/Stage") + " 12 · " +
                           loc.GetText("Notification/Tutorial_Harvest") + " <color=#14FF0B>" +
                           loc.Format("Upgrade/Des_Skin_0", 15) + "</color>";
        TextStyle style;
        style.pixelSize = 30;
        lines.push_back(renderer->Render(text, style));
    }
    int w = 0, h = 0;
    // The lines are stacked: the widest one sets the sheet's width, their heights add up to its
    // height.
    for (const auto& l : lines) w = std::max(w, l->surface->w), h += l->surface->h;
    auto sheet = std::shared_ptr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32),
                                              SDL_FreeSurface);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 40, 44, 60, 255));
    int y = 0;
    for (const auto& l : lines) {
        // Ink is counted on the line's own surface, since the sheet's opaque background would
        // count as ink too.
        int ink = 0;
        for (int py = 0; py < l->surface->h; ++py)
            for (int px = 0; px < l->surface->w; ++px) ink += PixelAt(l->surface.get(), px, py).a > 128;
        EXPECT_GT(ink, 500);
        SDL_Rect at{0, y, l->surface->w, l->surface->h};
        // Blending lets the background show through the transparent parts of the line. SDL writes
        // the clipped rectangle back into `at`, which is why y is kept apart.
        SDL_SetSurfaceBlendMode(l->surface.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(l->surface.get(), nullptr, sheet.get(), &at);
        y += l->surface->h;
    }
    // The picture stays in the temporary folder after the test, and the next run overwrites it.
    const auto file = std::filesystem::temp_directory_path() / "orchardine_i18n_languages.png";
    EXPECT_EQ(IMG_SavePNG(sheet.get(), file.c_str()), 0) << IMG_GetError();
}

}  // namespace
}  // namespace engine
