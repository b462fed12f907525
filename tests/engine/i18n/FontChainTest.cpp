/*
 * Tests how a FontChain chooses a font for each character and cuts text into runs, using the
 * shipped language tables and the fonts installed on the machine. The fixture loads the tables
 * once and builds one chain per language, keyed by language code, which the tests then only read.
 * FontFor gives an index into Faces, negative when no font has the character, and SplitRuns starts
 * a new run where the font or the script changes.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/i18n/FontChain.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/Utf8.h"
#include "tests/engine/i18n/I18nTestAssets.h"

namespace engine {
namespace {

class ShippedFonts : public ::testing::Test {
  protected:
    // Runs once before the suite's first test, not before each one, so the tables are loaded and
    // the fonts looked up a single time. The chains need the loaded languages and fallback fonts,
    // so loading comes first.
    static void SetUpTestSuite() {
        loc = new Localization;
        ASSERT_TRUE(loc->Load(test::I18nDir())) << loc->Error();
        chains = new std::map<std::string, FontChain>;
        for (const auto& lang : loc->Languages())
            chains->emplace(lang.code, FontChain::ForLanguage(lang, loc->FallbackFonts()));
    }
    static void TearDownTestSuite() {
        delete chains;
        delete loc;
    }
    // at() throws for an unknown code, where operator[] would quietly add an entry.
    static const FontChain& Chain(const std::string& code) { return chains->at(code); }
    static Localization* loc;
    static std::map<std::string, FontChain>* chains;
};
Localization* ShippedFonts::loc = nullptr;
std::map<std::string, FontChain>* ShippedFonts::chains = nullptr;

TEST_F(ShippedFonts, EachScriptIsDrawnWithItsOwnFont) {
    struct Case {
        const char* code;
        char32_t cp;
        const char* family;
    };
    // The character 力 is one code point in both Korean and Chinese, so the language has to decide
    // between the KR and SC fonts. The last two cases leave the language's own script: a digit in
    // Thai comes from Noto Sans, and a Thai letter in English is found through the fallback fonts.
    for (const Case& c : {Case{"th", U'ด', "Noto Sans Thai"}, Case{"ko", U'한', "Noto Sans CJK KR"},
                          Case{"ko", U'力', "Noto Sans CJK KR"}, Case{"zh-CN", U'力', "Noto Sans CJK SC"},
                          Case{"ru", U'Ж', "Noto Sans"}, Case{"vi", U'ữ', "Noto Sans"}, Case{"en", U'A', "Noto Sans"},
                          Case{"th", U'1', "Noto Sans"}, Case{"en", U'ด', "Noto Sans Thai"}}) {
        const FontChain& chain = Chain(c.code);
        int font = chain.FontFor(c.cp);
        // Must stop the test here, because a negative result would index outside Faces below.
        ASSERT_GE(font, 0) << c.code << " U+" << std::hex << static_cast<uint32_t>(c.cp);
        EXPECT_EQ(chain.Faces()[font].family, c.family) << c.code << " U+" << std::hex << static_cast<uint32_t>(c.cp);
    }
}

// Every character of every text, and every language's own name (the picker shows them all at once), has
// a glyph in the chosen font: fontconfig's coverage is checked against what SDL_ttf actually loads.
TEST_F(ShippedFonts, EveryTextOfEveryLanguageHasAllItsGlyphs) {
    ASSERT_EQ(TTF_Init(), 0);
    // Keyed by file and face index, as one font collection file can hold several faces. Fonts stay
    // open across languages, so each face is opened once.
    std::map<std::pair<std::string, int>, TTF_Font*> opened;
    for (const auto& lang : loc->Languages()) {
        const FontChain& chain = Chain(lang.code);
        ASSERT_FALSE(chain.Empty()) << lang.code;
        std::vector<std::string> texts;
        for (const auto& term : loc->AllTerms()) texts.push_back(*loc->Lookup(lang.code, term));
        for (const auto& other : loc->Languages()) texts.push_back(other.native);
        // Gaps are gathered rather than asserted one by one, so a failure lists everything a
        // language lacks.
        std::ostringstream missing;
        for (const auto& text : texts) {
            for (char32_t cp : DecodeUtf8(text)) {
                if (IsInvisible(cp)) continue;
                int font = chain.FontFor(cp);
                if (font < 0) {
                    missing << " U+" << std::hex << static_cast<uint32_t>(cp) << " in \"" << text << "\"";
                    continue;
                }
                const FontFace& face = chain.Faces()[font];
                // A new map entry starts as null, and the reference lets the opened font be stored
                // straight into it.
                TTF_Font*& ttf = opened[{face.file, face.index}];
                if (!ttf) ttf = TTF_OpenFontIndex(face.file.c_str(), 16, face.index);
                ASSERT_NE(ttf, nullptr) << face.file;
                if (!TTF_GlyphIsProvided32(ttf, cp))
                    missing << " U+" << std::hex << static_cast<uint32_t>(cp) << " not in " << face.family;
            }
        }
        EXPECT_EQ(missing.str(), "") << lang.name;
    }
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : opened) TTF_CloseFont(font);
    TTF_Quit();
}

TEST_F(ShippedFonts, ThaiStageLabelSplitsIntoAThaiRunAndADigitRun) {
    const FontChain& chain = Chain("th");
    const std::u32string text = DecodeUtf8("ด่านที่ 1");
    auto runs = chain.SplitRuns(text);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].begin, 0u);
    // Positions count code points, with tone and vowel marks counted separately: seven for the
    // word, one space and one digit make 9, so the runs are [0, 8) and [8, 9).
    EXPECT_EQ(runs[0].end, text.size() - 1);  // the space stays with the Thai word
    EXPECT_EQ(runs[0].script, Script::Thai);
    EXPECT_EQ(chain.Faces()[runs[0].font].family, "Noto Sans Thai");
    EXPECT_EQ(runs[1].begin, text.size() - 1);
    EXPECT_EQ(runs[1].end, text.size());
    EXPECT_NE(runs[1].font, runs[0].font);
    EXPECT_TRUE(chain.Faces()[runs[1].font].Has(U'1'));
}

TEST_F(ShippedFonts, RunsSplitOnScriptEvenInOneFont) {
    const FontChain& chain = Chain("ru");
    auto runs = chain.SplitRuns(U"+5 Доход: Gold");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].font, runs[1].font);
    EXPECT_EQ(runs[0].script, Script::Cyrillic);  // the leading "+5 " takes the script that follows
    // "+5 " takes 3 places, "Доход" 5 and ": " 2, so "Gold" starts at 10. The colon and space stay
    // with the Cyrillic before them.
    EXPECT_EQ(runs[1].begin, 10u);
    EXPECT_EQ(runs[1].script, Script::Latin);
}

TEST(FontChain, MissingFamiliesAreSkipped) {
    EXPECT_FALSE(FontChain::FindFamily("No Such Font Family 123").has_value());
    // With no fallback fonts passed in, the first face can only come from this list, where the
    // missing family stands ahead of the real one.
    Language lang{"Test", "th", "x", "Thai", {"No Such Font Family 123", "Noto Sans Thai"}};
    FontChain chain = FontChain::ForLanguage(lang, {});
    ASSERT_FALSE(chain.Empty());
    EXPECT_EQ(chain.Faces()[0].family, "Noto Sans Thai");
}

}  // namespace
}  // namespace engine
