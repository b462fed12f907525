#include <gtest/gtest.h>

#include "engine/replay/ReplayDigest.h"
#include "tests/support/TempDir.h"

// The digest turns away replays of other play, and only those: a table or a map that changes
// changes it; a reworded note beside them does not.
using engine::test::TempDir;

TEST(ReplayDigest, DesignerFilesCountAndNotesForPeopleDoNot) {
    TempDir dir;
    const std::filesystem::path root = dir.Path();
    dir.Write("data/quests.json", R"({"stages": []})");
    dir.Write("data/README.md", "what the tables hold");
    dir.Write("maps/Map0.tmj", "{}");
    const auto digest = [&] { return engine::ReplayDigest::Folders(root, {"data", "maps"}); };
    const auto first = digest();

    dir.Write("data/README.md", "what the tables hold, reworded");
    EXPECT_EQ(digest(), first);

    dir.Write("data/quests.json", R"({"stages": [{}]})");
    const auto changedTable = digest();
    EXPECT_NE(changedTable, first);

    dir.Write("maps/Map1.tmj", "{}");
    EXPECT_NE(digest(), changedTable);
}
