/*
 * Covers the steps a text goes through before any font is involved: UTF-8 bytes become code
 * points, colour tags become one colour per code point, and the line breaker names the places
 * where a new line may start. Positions are indices into the decoded UTF-32 text, not byte
 * offsets. Broken or malformed input must still give a result: replacement characters for bad
 * bytes, the literal text for bad tags.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/i18n/LineBreaker.h"
#include "engine/i18n/RichText.h"
#include "engine/i18n/Utf8.h"

namespace engine {
namespace {

TEST(Utf8, RoundTripsEveryLengthAndReplacesBrokenBytes) {
    const std::string text = "A\xC3\xA9\xE0\xB8\x94\xF0\x9F\x8D\x8E";  // A é ด 🍎
    EXPECT_EQ(DecodeUtf8(text), (std::u32string{U'A', 0xE9, 0x0E14, 0x1F34E}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // A sequence cut short gives one U+FFFD per byte, so E0 B8 becomes two of them, not one.
    EXPECT_EQ(DecodeUtf8("a\xE0\xB8"), (std::u32string{U'a', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xC0\xAF|"), (std::u32string{0xFFFD, 0xFFFD, U'|'}));  // overlong '/'
    EXPECT_EQ(DecodeUtf8("\xFF"), std::u32string{0xFFFD});
}

TEST(RichText, ColourSpanColoursOnlyItsText) {
    const Color red{1, 0, 0, 0.5f};
    StyledText styled = ParseRichText("120<color=#14FF0B>(+6)</color>!", red);
    EXPECT_EQ(styled.text, U"120(+6)!");
    // Without its tags the text is 120(+6)!: indices 0 to 2 and 7 keep the base colour, 3 to 6
    // take the span's. The tag carries no alpha, so 0.5 comes from the base.
    ASSERT_EQ(styled.colors.size(), 8u);
    EXPECT_EQ(styled.colors[2], red);
    EXPECT_NEAR(styled.colors[3].r, 0x14 / 255.0f, 1e-6);
    EXPECT_NEAR(styled.colors[3].g, 1.0f, 1e-6);
    EXPECT_NEAR(styled.colors[3].b, 0x0B / 255.0f, 1e-6);
    EXPECT_EQ(styled.colors[3].a, 0.5f);
    EXPECT_EQ(styled.colors[6], styled.colors[3]);
    EXPECT_EQ(styled.colors[7], red);
}

TEST(RichText, MalformedTagsStayLiteral) {
    const Color white = Color::White();
    for (const std::string text : {"<color=#12345>x</color>", "<color=#GG0000>x</color>", "<color=#00FF00>never closed",
                                   "stray </color> tag", "<color=00FF00>x</color>", "<colour=#00FF00>x</color>"}) {
        StyledText styled = ParseRichText(text, white);
        EXPECT_EQ(EncodeUtf8(styled.text), text);
        for (const auto& c : styled.colors) EXPECT_EQ(c, white) << text;
    }
    StyledText two = ParseRichText("<color=#FF0000>a</color>b<color=#0000FF>c</color>", white);
    EXPECT_EQ(two.text, U"abc");
    EXPECT_EQ(two.colors[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(two.colors[1], white);
    EXPECT_EQ(two.colors[2], (Color{0, 0, 1, 1}));
}

// Turns the breaker's flag per position into a list of the positions set, each the index of the
// character that would start the next line.
std::vector<size_t> Breaks(LineBreaker& breaker, const std::u32string& text) {
    std::vector<size_t> out;
    auto can = breaker.Opportunities(text);
    for (size_t i = 0; i < can.size(); ++i)
        if (can[i]) out.push_back(i);
    return out;
}

TEST(LineBreaker, BreakOpportunitiesPerScript) {
    LineBreaker breaker;
    // After spaces, never before them or before closing punctuation.
    EXPECT_EQ(Breaks(breaker, U"Sell the rest !"), (std::vector<size_t>{5, 9}));
    // Between CJK characters, not before "！" or "。", not after "「".
    EXPECT_EQ(Breaks(breaker, U"满了！去「任务」。"), (std::vector<size_t>{1, 3, 4, 6}));
    // Korean breaks at spaces only.
    EXPECT_EQ(Breaks(breaker, U"창고가 가득 찼어요!"), (std::vector<size_t>{4, 7}));
    // Thai between dictionary words: ขาย|ส่วน|ที่|เหลือ
    EXPECT_EQ(Breaks(breaker, U"ขายส่วนที่เหลือ"), (std::vector<size_t>{3, 7, 10}));
    // Indices count from the start of the whole text: "ok " takes 0 to 2 and the first Thai word 3
    // to 5, which leaves 6 as the only boundary.
    EXPECT_EQ(breaker.ThaiWordBreaks(U"ok ขายส่วน"), (std::vector<size_t>{6}));
}

TEST(LineBreaker, FirstThaiLayoutsOnSeveralThreadsAtOnceAllBreakByTheDictionary) {
    // The dictionary is read on first use; every thread racing to that first use must see it whole.
    LineBreaker breaker;
    std::vector<std::vector<size_t>> seen(4);
    std::vector<std::thread> threads;
    // Each thread writes to its own element, and the outer vector keeps its size while they run,
    // so only the breaker is shared.
    for (auto& out : seen) threads.emplace_back([&breaker, &out] { out = breaker.ThaiWordBreaks(U"ขายส่วนที่เหลือ"); });
    for (auto& t : threads) t.join();
    for (const auto& out : seen) EXPECT_EQ(out, (std::vector<size_t>{3, 7, 10}));
}

}  // namespace
}  // namespace engine
