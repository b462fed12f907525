/*
 * Feeds JSON text to the parser from memory and from disk, then walks the resulting readers by key
 * and index and compares exact values or exact error text. A lookup that finds nothing yields a
 * reader that still carries its path, and the error comes when a value is asked of it, so most
 * cases build a path first and read last. The disk tests also watch how often a file is opened and
 * whether two loads share one parsed document. They do so through scoped objects whose lifetime
 * sets the caching, so the braces in those tests are part of what is tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// The positions matter: expected messages below name paths such as quests[1].rows[1]. There are
// four quests. The second has a string where a number belongs, the third has no rows, and the
// fourth has a fraction and a reward too large for a 32-bit int. Add new fields without moving
// these.
const char* kQuests = R"({
  "bossInterval": 90,
  "speed": 2.5,
  "title": "Spring",
  "hard": false,
  "quests": [
    {"rows": [{"amountRequired": 3}]},
    {"rows": [{"amountRequired": 4}, {"amountRequired": "ten"}]},
    {"rows": []},
    {"rows": [{"amountRequired": 5}, {"amountRequired": 2.5}], "reward": 9999999999}
  ],
  "odd key": {"x y": 1}
})";

// Parses the text anew on each call and runs one read on it. Only DataError is caught, so another
// exception type escapes and fails the test.
std::string ErrorOf(const std::function<void(const JsonReader&)>& read) {
    try {
        read(JsonFile::Parse(kQuests, "data/quests.json"));
    } catch (const DataError& e) {
        return e.what();
    }
    // A read that wrongly succeeds shows up as a readable mismatch with the expected message.
    return "(no error)";
}

TEST(JsonFile, ReadsTypedFieldsOptionalsAndArrays) {
    JsonReader r = JsonFile::Parse(kQuests, "data/quests.json");
    EXPECT_EQ(r["bossInterval"].IntInRange(1, 600), 90);
    // 2.5 has an exact binary form, so plain equality is enough for floats here.
    EXPECT_EQ(r.Get<float>("speed"), 2.5f);
    // A whole number may be read as a float; the reverse, a fraction read as an integer, is an
    // error.
    EXPECT_EQ(r["bossInterval"].Float(), 90.0f);
    EXPECT_EQ(r["title"].String(), "Spring");
    EXPECT_FALSE(r["hard"].Bool());
    EXPECT_EQ(r["missing"].IntOr(7), 7);
    // Two absent levels in a row still reach the default, because indexing into a missing reader
    // does not throw.
    EXPECT_EQ(r["missing"]["deeper"].StringOr("d"), "d");
    EXPECT_EQ(r["speed"].FloatOr(1.0f), 2.5f);
    EXPECT_TRUE(r.Has("quests"));
    EXPECT_FALSE(r.Has("nope"));
    // Both bounds are inclusive: four quests pass a maximum of 4.
    auto quests = r["quests"].Items(1, 4);
    ASSERT_EQ(quests.size(), 4u);
    EXPECT_EQ(quests[1]["rows"][0]["amountRequired"].Int(), 4);
    EXPECT_EQ(quests[0]["rows"][0].Path(), "quests[0].rows[0]");
    EXPECT_EQ(r["odd key"]["x y"].Int(), 1);
}

TEST(JsonFile, ErrorsNameTheFileTheFieldAndWhatWasExpected) {
    struct Case {
        std::function<void(const JsonReader&)> read;
        std::string message;
    };
    // Each lambda is one faulty read. When several steps are absent the message names the first:
    // stages[2].name reports only "stages". A default covers absence and not a wrong kind, so
    // IntOr(3) on the title still throws. The item-count messages change their wording with the
    // bounds: a minimum alone, a range, or "exactly" when both are equal.
    const Case cases[] = {
        {[](auto& r) { r["quests"][1]["rows"][1]["amountRequired"].Int(); },
         "data/quests.json: quests[1].rows[1].amountRequired: expected an integer, found a string"},
        {[](auto& r) { r["quests"][3]["rows"][1]["amountRequired"].Int(); },
         "data/quests.json: quests[3].rows[1].amountRequired: expected an integer, found a number with a "
         "fraction"},
        {[](auto& r) { r["quests"][0]["rows"][0]["amount"].Int(); },
         "data/quests.json: quests[0].rows[0].amount: missing field"},
        {[](auto& r) { r["stages"][2]["name"].String(); }, "data/quests.json: stages: missing field"},
        {[](auto& r) { r["quests"][9]["rows"].Size(); }, "data/quests.json: quests[9]: missing field"},
        {[](auto& r) { r["bossInterval"].IntInRange(1, 60); },
         "data/quests.json: bossInterval: expected an integer from 1 to 60, found 90"},
        {[](auto& r) { r["quests"][3]["reward"].Int(); },
         "data/quests.json: quests[3].reward: expected an integer from -2147483648 to 2147483647, found "
         "9999999999"},
        {[](auto& r) { r["speed"].FloatInRange(0.0f, 1.5f); },
         "data/quests.json: speed: expected a number from 0 to 1.5, found 2.5"},
        {[](auto& r) { r["title"].Float(); }, "data/quests.json: title: expected a number, found a string"},
        {[](auto& r) { r["hard"].String(); }, "data/quests.json: hard: expected a string, found a boolean"},
        {[](auto& r) { r["title"].Bool(); }, "data/quests.json: title: expected true or false, found a string"},
        {[](auto& r) { r["title"].IntOr(3); }, "data/quests.json: title: expected an integer, found a string"},
        {[](auto& r) { r["title"]["x"].Int(); }, "data/quests.json: title: expected an object, found a string"},
        {[](auto& r) { r["speed"][0].Int(); },
         "data/quests.json: speed: expected an array, found a number with a fraction"},
        {[](auto& r) { r["quests"].Items(5); }, "data/quests.json: quests: expected at least 5 items, found 4"},
        {[](auto& r) { r["quests"].Items(1, 3); }, "data/quests.json: quests: expected from 1 to 3 items, found 4"},
        {[](auto& r) { r["quests"][2]["rows"].Items(1, 1); },
         "data/quests.json: quests[2].rows: expected exactly 1 item, found 0"},
        {[](auto& r) { r[0].Int(); }, "data/quests.json: (top level): expected an array, found an object"},
        {[](auto& r) { r["odd key"]["z"].Int(); }, "data/quests.json: [\"odd key\"].z: missing field"},
        {[](auto& r) { r["quests"][3].AllowOnly({"rows"}); }, "data/quests.json: quests[3].reward: unknown field"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);
}

TEST(JsonFile, ParseErrorsNameLineAndColumn) {
    struct Case {
        const char* text;
        std::string start;
    };
    // Lines and columns count from 1. In the first case the third line is two spaces, "b", a
    // colon, a space and tru, ten characters in all, so the fault is seen at column 11, where the
    // word breaks off. The fourth case is a complete array followed by more text, reported where
    // the extra text begins.
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": tru\n}", "bad.json: line 3, column 11: invalid JSON: "},
        {"{\"a\": 1,}", "bad.json: line 1, column 9: invalid JSON: "},
        {"", "bad.json: line 1, column 1: invalid JSON: "},
        {"[1, 2]\n[3]", "bad.json: line 2, column 1: invalid JSON: "},
        // Past the grammar: a number no double holds.
        {"{\"price\": 1e400}", "bad.json: invalid JSON: number overflow"},
    };
    for (const auto& c : cases) {
        try {
            JsonFile::Parse(c.text, "bad.json");
            // Reached only if Parse returned.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const DataError& e) {
            std::string what = e.what();
            // Only the start is compared, because what follows is the parsing library's own
            // wording.
            EXPECT_EQ(what.substr(0, c.start.size()), c.start) << what;
            // The library's internal exception tag must not leak into messages meant for people
            // editing data.
            EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
        }
    }
}

TEST(JsonFile, LoadsFromDiskAndReportsAMissingFile) {
    test::TempDir dir;
    auto path = dir.Write("data/ok.json", R"({"n": 3})");
    EXPECT_EQ(JsonFile::Load(path)["n"].Int(), 3);
    // Asking for the path of an absent field does not throw.
    EXPECT_EQ(JsonFile::Load(path)["x"].Path(), "x");
    try {
        JsonFile::Load(dir / "data/none.json");
        ADD_FAILURE();
    } catch (const DataError& e) {
        // The reason in brackets is the system's own error text, so this expectation is tied to
        // the platform's wording.
        EXPECT_EQ(std::string(e.what()),
                  (dir / "data/none.json").string() + ": cannot open the file (No such file or directory)");
    }
    auto broken = dir.Write("broken.json", "{\n\"n\": }");
    EXPECT_THROW(
        {
            try {
                JsonFile::Load(broken);
            } catch (const DataError& e) {
                // rfind with position 0 can match only at the start, which makes it a prefix test.
                // The closing brace is the sixth character of the second line.
                EXPECT_EQ(std::string(e.what()).rfind(broken.string() + ": line 2, column 6", 0), 0u) << e.what();
                // Thrown again so that the surrounding EXPECT_THROW sees it; swallowing it here
                // would fail the test.
                throw;
            }
        },
        DataError);
}

// A check pass opens each file once; a file changed in size meanwhile, one that failed, and any file
// once the pass is over are opened again.
TEST(JsonFile, WhileReadOnceAFileIsOpenedOnceUnlessItChanged) {
    test::TempDir dir;
    auto a = dir.Write("a.json", R"({"n": 3})");
    auto bad = dir.Write("bad.json", "{");
    // Later counts are taken relative to this one.
    const int before = JsonFile::ReadCount(a);
    {
        JsonFile::ReadOnce once;
        EXPECT_EQ(JsonFile::Load(a)["n"].Int(), 3);
        EXPECT_EQ(JsonFile::Load(a)["n"].Int(), 3);
        EXPECT_EQ(JsonFile::ReadCount(a), before + 1);
        // The new text is one byte longer than the old, nine against eight, and that difference in
        // size is what makes the next load open the file again.
        dir.Write("a.json", R"({"n": 42})");
        EXPECT_EQ(JsonFile::Load(a)["n"].Int(), 42);
        EXPECT_EQ(JsonFile::ReadCount(a), before + 2);
        const int badBefore = JsonFile::ReadCount(bad);
        EXPECT_THROW(JsonFile::Load(bad), DataError);
        EXPECT_THROW(JsonFile::Load(bad), DataError);
        // A failed load is not remembered, so both attempts opened the file and both threw.
        EXPECT_EQ(JsonFile::ReadCount(bad), badBefore + 2);
    }
    JsonFile::Load(a);
    EXPECT_EQ(JsonFile::ReadCount(a), before + 3);
}

TEST(JsonFile, WhileKeptEachTextIsParsedOnceAndAnEditedFileAfresh) {
    test::TempDir dir;
    auto a = dir.Write("a.json", R"({"n": 3})");
    auto twin = dir.Write("twin.json", R"({"n": 3})");
    // Both temporary readers live until the comparison is done, so differing addresses mean two
    // documents and not one piece of memory used twice.
    EXPECT_NE(&JsonFile::Load(a).Json(), &JsonFile::Load(a).Json()) << "nothing is kept without a keeper";

    // Held to the end of the test, so its address cannot be reused by the document loaded last.
    JsonReader first = JsonFile::Load(a);
    {
        JsonFile::KeepParsed outer;
        JsonReader kept = JsonFile::Load(a);
        {
            JsonFile::KeepParsed inner;
            // The inner keeper shares what the outer one already holds and does not start an empty
            // set.
            EXPECT_EQ(&JsonFile::Load(a).Json(), &kept.Json());
        }
        EXPECT_EQ(&JsonFile::Load(a).Json(), &kept.Json()) << "an inner keeper ending keeps the outer's documents";
        // The same bytes elsewhere share the document, but messages still name the file read.
        JsonReader other = JsonFile::Load(twin);
        EXPECT_EQ(&other.Json(), &kept.Json());
        EXPECT_EQ(other.File(), twin.string());
        EXPECT_THROW(
            {
                try {
                    other["missing"].Int();
                } catch (const DataError& e) {
                    EXPECT_EQ(std::string(e.what()).rfind(twin.string() + ": ", 0), 0u) << e.what();
                    throw;
                }
            },
            DataError);

        // This edit keeps the file's size, so only a comparison of the text can tell it from the
        // kept version.
        dir.Write("a.json", R"({"n": 4})");
        EXPECT_EQ(JsonFile::Load(a)["n"].Int(), 4);
        EXPECT_EQ(kept["n"].Int(), 3) << "a reader keeps the document it was given";

        // A broken text fails every time, with its own file's line and column.
        auto broken = dir.Write("broken.json", "{\n\"n\": }");
        // The second pass shows that a failure is neither kept nor turned into a success.
        for (int i = 0; i < 2; ++i) {
            try {
                JsonFile::Load(broken);
                ADD_FAILURE() << "read " << i;
            } catch (const DataError& e) {
                EXPECT_EQ(std::string(e.what()).rfind(broken.string() + ": line 2, column 6", 0), 0u) << e.what();
            }
        }
    }
    // The last keeper gone, the file is parsed again (the old document is still alive in `first`).
    JsonReader again = JsonFile::Load(twin);
    EXPECT_NE(&again.Json(), &first.Json());
    EXPECT_EQ(again["n"].Int(), 3);
}

TEST(JsonFile, CountsTheReadsOfEachFileKeptOrNot) {
    test::TempDir dir;
    auto a = dir.Write("a.json", R"({"n": 3})");
    dir.Write("b.json", R"({"n": 3})");
    // A file not yet read counts as zero and is not an error.
    EXPECT_EQ(JsonFile::ReadCount(a), 0);
    JsonFile::Load(a);
    {
        // A kept document still costs a read: the text is what tells a kept file from an edited one.
        JsonFile::KeepParsed keep;
        JsonFile::Load(a);
        // The extra "." gives a different spelling of the same file.
        JsonFile::Load(dir / "." / "a.json");
    }
    // One load before the keeper and two under it.
    EXPECT_EQ(JsonFile::ReadCount(a), 3) << "one file however its path is spelt";
    // It has the same bytes as the file that was read, but reads are counted by file and not by
    // content.
    EXPECT_EQ(JsonFile::ReadCount(dir / "b.json"), 0);
    // A file that cannot be opened was not read.
    EXPECT_THROW(JsonFile::Load(dir / "missing.json"), DataError);
    EXPECT_EQ(JsonFile::ReadCount(dir / "missing.json"), 0);
}

}  // namespace
}  // namespace engine
