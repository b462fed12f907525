/*
 * Checks the boost tuning from two sides: the values the game ships, and the errors its loader
 * raises for a faulty boost.json. The error cases go through a temporary directory, where Write
 * leaves the file, LoadFrom reads it and DataErrorOf hands back the error text to search.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/AssetPaths.h"
#include "game/boost/BoostTuning.h"
#include "game/core/TuningRegistry.h"
#include "tests/support/DataErrorOf.h"
#include "tests/support/TempDir.h"

using game::BoostTuning;

namespace {
// The temporary stream closes at the end of the statement, so the text is on disk before LoadFrom
// reads it. Opening truncates, so one case's file replaces the last.
void Write(const std::filesystem::path& dir, const std::string& text) { std::ofstream(dir / "boost.json") << text; }
}  // namespace

TEST(BoostTuningTest, TheShippedValuesMakeAboutAMinuteBetweenBoxesAndWholeSecondBoosts) {
    BoostTuning t = game::Tuning<BoostTuning>();
    ASSERT_EQ(t.timeUpgradeBooster.size(), 4u);
    // The cast drops the fraction: 45 equals itself, while 45.5 would be compared with 45 and
    // fail.
    for (float d : t.timeUpgradeBooster) EXPECT_EQ(d, static_cast<int>(d));
    EXPECT_GE(t.timeMaxDropBooster, 40);
    EXPECT_LE(t.timeMaxDropBooster, 90);
    EXPECT_GT(t.priceGem, 0);
}

TEST(BoostTuningTest, MistakesNameTheFileAndTheField) {
    engine::test::TempDir dir;
    struct Case {
        const char* json;
        const char* field;
    };
    // One mistake per case: a list of three instead of four, a zero duration, a negative price, a
    // misspelt key. The misspelt key must be reported as written; the correct name does not
    // contain it.
    for (Case c : {Case{R"({"timeUpgradeBooster": [45, 30, 45], "timeMaxDropBooster": 60,
                           "timeMaxDropSkinBooster": 90, "priceGem": 5})",
                        "timeUpgradeBooster"},
                   Case{R"({"timeUpgradeBooster": [45, 30, 45, 0], "timeMaxDropBooster": 60,
                           "timeMaxDropSkinBooster": 90, "priceGem": 5})",
                        "timeUpgradeBooster[3]"},
                   Case{R"({"timeUpgradeBooster": [45, 30, 45, 90], "timeMaxDropBooster": 60,
                           "timeMaxDropSkinBooster": 90, "priceGem": -1})",
                        "priceGem"},
                   Case{R"({"timeUpgradeBooster": [45, 30, 45, 90], "timeMaxDropBoster": 60,
                           "timeMaxDropSkinBooster": 90, "priceGem": 5})",
                        "timeMaxDropBoster"}}) {
        Write(dir.Path(), c.json);
        std::string error = testing_world::DataErrorOf([&] { BoostTuning::LoadFrom(dir.Path()); });
        EXPECT_NE(error.find("boost.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}
