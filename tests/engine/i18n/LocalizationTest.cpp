/*
 * Checks term lookup, language choice, placeholder replacement and the loading of term tables. One
 * fixture builds three small languages in memory with deliberate gaps, so that the fallbacks can
 * be seen; another loads the shipped tables and checks that they are complete and agree with each
 * other. The last test writes broken files to a temporary folder and expects each load to fail
 * with a telling error while the old tables stay in use. Log is shared by the whole process, so
 * the first fixture clears it before each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "tests/engine/i18n/I18nTestAssets.h"

namespace engine {
namespace {

class LocalizationTables : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests cause missing-term messages on purpose; echo is off meanwhile and TearDown
        // turns it on again.
        Log::SetEcho(false);
        Log::Clear();
        // English is added first and is current without any SetLanguage call. "Only/English" is
        // left out of the other two languages so that a lookup there has to fall back.
        loc.AddLanguage({"English", "en", "English", "Latn", {}}, {{"General/Stage", "Stage"},
                                                                   {"Upgrade/Unlock_Feature", "Unlocks at stage {0}"},
                                                                   {"Only/English", "english only"}});
        loc.AddLanguage({"Thai", "th", "ไทย", "Thai", {}},
                        {{"General/Stage", "ด่านที่"}, {"Upgrade/Unlock_Feature", "ปลดล็อกที่ด่าน {0}"}});
        loc.AddLanguage({"Malaysia", "ms-MY", "Bahasa Melayu", "Latn", {}}, {{"General/Stage", "Peringkat"}});
    }
    void TearDown() override { Log::SetEcho(true); }
    Localization loc;
};

TEST_F(LocalizationTables, TextComesFromCurrentLanguageThenEnglishThenTheTerm) {
    EXPECT_EQ(loc.CurrentCode(), "en");
    EXPECT_EQ(loc.GetText("General/Stage"), "Stage");
    ASSERT_TRUE(loc.SetLanguage("Thai"));
    EXPECT_EQ(loc.GetText("General/Stage"), "ด่านที่");
    // Thai lacks this term, so the English text is returned; the next term is in neither table and
    // comes back as its own name.
    EXPECT_EQ(loc.GetText("Only/English"), "english only");
    EXPECT_EQ(loc.GetText("No/Such_Term"), "No/Such_Term");
}

TEST_F(LocalizationTables, MissingTermIsLoggedOncePerLanguage) {
    loc.SetLanguage("Thai");
    // The first call logs a miss in Thai and another in English; the two repeats add nothing.
    for (int i = 0; i < 3; ++i) loc.GetText("No/Such_Term");
    int lines = 0;
    // The comparison yields 0 or 1, so the sum counts the log lines that mention the term.
    for (const auto& line : Log::Lines()) lines += line.find("No/Such_Term") != std::string::npos;
    EXPECT_EQ(lines, 2);  // missing in Thai, and missing in English
    Log::Clear();
    loc.GetText("Only/English");
    loc.GetText("Only/English");
    // English has this term, so the miss in Thai is the single line logged, however often it is
    // asked for.
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST_F(LocalizationTables, FormatReplacesEveryPlaceholder) {
    // The value may be a number, as here, or a string, as in the Thai case below.
    EXPECT_EQ(loc.Format("Upgrade/Unlock_Feature", 7), "Unlocks at stage 7");
    loc.SetLanguage("Thai");
    EXPECT_EQ(loc.Format("Upgrade/Unlock_Feature", "12"), "ปลดล็อกที่ด่าน 12");
    // Both complete "{0}" marks become 3, while "{1}" and the unclosed "{0" at the end stay as
    // they are.
    EXPECT_EQ(Localization::ReplacePlaceholder("{0}/{0} {1} {0", "3"), "3/3 {1} {0");
    EXPECT_EQ(Localization::ReplacePlaceholder("no placeholder", "3"), "no placeholder");
    // A text without a placeholder comes back unchanged and the value is dropped.
    EXPECT_EQ(loc.Format("General/Stage", 3), "ด่านที่");
}

TEST_F(LocalizationTables, LanguageByNameOrByNameAndCode) {
    EXPECT_TRUE(loc.SetLanguage("Malaysia", "ms-MY"));
    EXPECT_EQ(loc.CurrentLanguage(), "Malaysia");
    EXPECT_EQ(loc.CurrentCode(), "ms-MY");
    EXPECT_EQ(loc.GetText("General/Stage"), "Peringkat");
    EXPECT_TRUE(loc.SetLanguage("Thai", "th"));
    EXPECT_EQ(loc.CurrentLanguage(), "Thai");
    // The code decides when name and code disagree; an unknown code falls back to the name.
    EXPECT_TRUE(loc.SetLanguage("Thai", "ms-MY"));
    EXPECT_EQ(loc.CurrentCode(), "ms-MY");
    EXPECT_TRUE(loc.SetLanguage("English", "en-GB"));
    // No table has the code "en-GB", so the name "English" decides, and the current code is the
    // registered "en", not the one asked for.
    EXPECT_EQ(loc.CurrentCode(), "en");
}

TEST_F(LocalizationTables, UnknownLanguageKeepsTheCurrentOne) {
    loc.SetLanguage("Thai");
    // A refused call returns false and must leave both the current language and its texts alone,
    // which the last two checks confirm.
    EXPECT_FALSE(loc.SetLanguage("Klingon"));
    EXPECT_FALSE(loc.SetLanguage("Klingon", "tlh"));
    EXPECT_FALSE(loc.SetLanguage("th"));  // a code is not a name
    EXPECT_EQ(loc.CurrentLanguage(), "Thai");
    EXPECT_EQ(loc.GetText("General/Stage"), "ด่านที่");
}

// The shipped tables.
class ShippedTables : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
    // with tables that failed to load.
    void SetUp() override { ASSERT_TRUE(loc.Load(test::I18nDir())) << loc.Error(); }
    Localization loc;
};

TEST_F(ShippedTables, TwelveLanguagesUnderTheNamesTheGameUses) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"English", "en"}, {"Vietnamese", "vi"}, {"Portuguese", "pt"}, {"Korean", "ko"},
        {"French", "fr"},  {"German", "de"},     {"Indonesian", "id"}, {"Spanish", "es"},
        {"Russian", "ru"}, {"Thai", "th"},       {"Chinese", "zh-CN"}, {"Malaysia", "ms-MY"}};
    // Fatal on purpose: the loop below indexes Languages() by the expected list's size.
    ASSERT_EQ(loc.Languages().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Comparing by index pins the order of the languages as well as their names and codes.
        EXPECT_EQ(loc.Languages()[i].name, expected[i].first);
        EXPECT_EQ(loc.Languages()[i].code, expected[i].second);
        EXPECT_FALSE(loc.Languages()[i].native.empty());
    }
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    // Stops before the last entry, Malaysia, which is chosen by name and code together just below.
    for (size_t i = 0; i + 1 < expected.size(); ++i) {
        ASSERT_TRUE(loc.SetLanguage(expected[i].first));
        EXPECT_EQ(loc.CurrentCode(), expected[i].second);
    }
    ASSERT_TRUE(loc.SetLanguage("Malaysia", "ms-MY"));
    EXPECT_EQ(loc.GetText("General/Stage"), "Peringkat");
    ASSERT_TRUE(loc.SetLanguage("Chinese"));
    // The placeholder sits in the middle of this text, so the number has to land where the
    // language wants it and not at the end.
    EXPECT_EQ(loc.Format("Upgrade/Unlock_Feature", 4), "第4关解锁");
}

TEST_F(ShippedTables, EveryLanguageHasEveryTermWithTheSamePlaceholder) {
    // Terms that must exist. The tables may hold more, and the loops below check those too, since
    // they run over AllTerms().
    const std::vector<std::string> gameTerms = {"General/Day",
                                                "General/GEM",
                                                "General/Reward",
                                                "General/Stage",
                                                "General/Unlock",
                                                "General/Upgrade",
                                                "General/Lose it",
                                                "General/REWARD BONUS",
                                                "Notification/Push_Notification_0",
                                                "Notification/Push_Notification_1",
                                                "Notification/Tutorial_Harvest",
                                                "Notification/Tutorial_DeliveryQuest",
                                                "Notification/Tutorial_DeliveryShop",
                                                "Product/Income",
                                                "Upgrade/Booster_0",
                                                "Upgrade/Booster_1",
                                                "Upgrade/Booster_2",
                                                "Upgrade/Booster_Skin_0",
                                                "Upgrade/Booster_Skin_1",
                                                "Upgrade/Delivery_0",
                                                "Upgrade/Delivery_1",
                                                "Upgrade/Des_Skin_0",
                                                "Upgrade/Des_Skin_1",
                                                "Upgrade/Des_Skin_2",
                                                "Upgrade/Des_Skin_3",
                                                "Upgrade/Unlock_Feature",
                                                "Menu/Tap_To_Start",
                                                "Menu/Loading"};
    // The complete list of terms whose text takes a value. A new term containing "{0}" has to be
    // added here or the last check fails.
    const std::vector<std::string> formats = {
        "General/Day",        "Product/Income",     "Upgrade/Des_Skin_0",     "Upgrade/Des_Skin_1",
        "Upgrade/Des_Skin_2", "Upgrade/Des_Skin_3", "Upgrade/Unlock_Feature", "Advert/Reward_In",
        "Offer/Take",         "Upgrade/Evolve_Hit", "Upgrade/Evolve_Need"};
    const auto all = loc.AllTerms();
    for (const auto& term : gameTerms) EXPECT_NE(std::find(all.begin(), all.end(), term), all.end()) << term;
    for (const auto& lang : loc.Languages()) {
        for (const auto& term : all) {
            // Asks one language's table by its code. GetText would not do here, because its
            // fallback to English would hide a gap in a translation.
            const std::string* text = loc.Lookup(lang.code, term);
            // Fatal because the pointer is dereferenced in the checks that follow.
            ASSERT_NE(text, nullptr) << lang.code << " lacks " << term;
            EXPECT_FALSE(text->empty()) << lang.code << " " << term;
            const bool isFormat = std::find(formats.begin(), formats.end(), term) != formats.end();
            // Works both ways: a translation that lost its "{0}" fails, and so does one that has
            // it where no value is passed.
            EXPECT_EQ(text->find("{0}") != std::string::npos, isFormat) << lang.code << " " << term << ": " << *text;
        }
    }
}

// The steps build on each other: each rewrites one or two files and leaves the rest as the step
// before left them, so their order matters.
TEST(LocalizationLoad, BadFilesAreReportedByNameAndKeepTheOldTables) {
    const auto dir = std::filesystem::temp_directory_path() / "orchardine_i18n_bad";
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of the statement, so the whole body is on disk
    // before Load reads it. An existing file is overwritten.
    auto write = [&](const std::string& name, const std::string& body) { std::ofstream(dir / name) << body; };
    Localization loc;
    loc.AddLanguage({"English", "en", "English", "Latn", {}}, {{"A/B", "kept"}});

    write("languages.json", R"({"languages": [{"name": "English", "code": "en", "native": "English",
                                "script": "Latn"}, {"name": "Thai", "code": "th", "native": "x", "script": "Thai"}]})");
    write("en.json", R"({"A/B": "new"})");
    // The folder has a fixed name, so a th.json left by an interrupted run could still be there
    // and would spoil the missing-file case.
    std::filesystem::remove(dir / "th.json");
    EXPECT_FALSE(loc.Load(dir));
    EXPECT_NE(loc.Error().find("th.json"), std::string::npos) << loc.Error();
    // en.json is valid and says "new", yet the old text remains: one bad language keeps the whole
    // set from being taken over.
    EXPECT_EQ(loc.GetText("A/B"), "kept");

    // The value is a number where a text is needed, and the error has to name the term.
    write("th.json", R"({"A/B": 5})");
    EXPECT_FALSE(loc.Load(dir));
    EXPECT_NE(loc.Error().find("\"A/B\""), std::string::npos) << loc.Error();

    // The closing brace is missing, so this fails in parsing, before any term can be looked at.
    write("th.json", R"({"A/B": "ใหม่")");
    EXPECT_FALSE(loc.Load(dir));
    EXPECT_NE(loc.Error().find("not valid JSON"), std::string::npos) << loc.Error();

    // "Latin" is refused where "Latn" was accepted. Only English is listed now, so the broken
    // th.json plays no part in this failure.
    write("languages.json", R"({"languages": [{"name": "English", "code": "en", "native": "E", "script": "Latin"}]})");
    EXPECT_FALSE(loc.Load(dir));
    EXPECT_NE(loc.Error().find("script"), std::string::npos) << loc.Error();

    // A code is a file name in this folder, never a path elsewhere.
    write("languages.json", R"({"languages": [{"name": "English", "code": "/tmp/en", "native": "E",
                                "script": "Latn"}]})");
    EXPECT_FALSE(loc.Load(dir));
    EXPECT_NE(loc.Error().find("/tmp/en"), std::string::npos) << loc.Error();

    // Repairs th.json and lists both languages again; now that every file is good, the new text
    // replaces "kept".
    write("th.json", R"({"A/B": "ใหม่"})");
    write("languages.json", R"({"languages": [{"name": "English", "code": "en", "native": "English",
                                "script": "Latn"}, {"name": "Thai", "code": "th", "native": "x", "script": "Thai"}]})");
    EXPECT_TRUE(loc.Load(dir)) << loc.Error();
    EXPECT_EQ(loc.GetText("A/B"), "new");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
