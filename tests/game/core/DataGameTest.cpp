/*
 * Checks the way from the JSON tables to DataGame's static lists. The loader fills one DataGame
 * object, and that object's start, at the first frame or called by hand, publishes its records to
 * the static lists behind the quest and price lookups. Those lists outlive the object, so the
 * fixture clears them around each test. Spoiled copies of the tables must make the load throw a
 * DataError that names the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "tests/support/TestWorld.h"

using namespace game;
namespace fs = std::filesystem;

namespace {
class DataGameTest : public ::testing::Test {
  protected:
    void SetUp() override { DataGame::ClearTables(); }
    void TearDown() override {
        DataGame::ClearTables();
        if (!tmp.empty()) fs::remove_all(tmp);
    }
    // A copy of the shipped tables with one file replaced.
    fs::path CopyWith(const std::string& file, const std::string& text) {
        // The process id keeps test processes running at the same time out of each other's folder.
        // Within one process the path repeats, so the old copy goes first: fs::copy fails on files
        // that already exist.
        tmp = fs::temp_directory_path() / ("orchardine-data-" + std::to_string(::getpid()));
        fs::remove_all(tmp);
        fs::copy(engine::AssetPaths::Resolve("data"), tmp);
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the loader opens the file.
        std::ofstream(tmp / file) << text;
        return tmp;
    }
    fs::path tmp;
};
}  // namespace

TEST_F(DataGameTest, ShippedTablesLoadAndFillTheStaticListsOnStart) {
    testing_world::TestWorld w;
    auto* data = w.engine.CreateObject("DataGame")->AddComponent<DataGame>();
    DataGameLoader::Load(*data);
    EXPECT_TRUE(DataGame::listDataQuest.empty());  // only at the first frame
    w.RunFrames(1);
    ASSERT_GE(DataGame::listDataQuest.size(), 60u);
    EXPECT_GE(DataGame::listDataBoss.size(), 5u);
    ASSERT_EQ(DataGame::listDataSkin.size(), 15u);
    EXPECT_EQ(DataGame::listDataQuest[0].get(), data->dataQuest[0].get());  // shared records
    EXPECT_GT(DataGame::_timeBossAppear, 0);
    // Every quest row names produce with a price entry, and every skin type indexes the bonuses.
    for (auto& stage : DataGame::listDataQuest) {
        ASSERT_GE(stage->listDataQuest.size(), 1u);
        ASSERT_LE(stage->listDataQuest.size(), 3u);
        for (auto& row : stage->listDataQuest) EXPECT_NE(DataGame::PriceOf(row.idFruit), nullptr);
    }
    for (auto& s : DataGame::listDataSkin) EXPECT_FALSE(s->data.empty());
    // Later stages ask for more than the first: more storage loads (the late crops are bigger, so
    // fewer units can fill more of the storage).
    auto points = [](int s) {
        // Weighs a stage by storage, not by units: 10 of a 2-point crop and 5 of a 4-point one
        // both add 20.
        int n = 0;
        for (auto& r : DataGame::QuestsOfStage(s)) n += r.amountRequired * DataGame::PriceOf(r.idFruit)->pointFruit;
        return n;
    };
    EXPECT_GT(points(10), points(0));
    EXPECT_GE(points(59), points(10));
}

TEST_F(DataGameTest, StagesPastTheLastReplayItAndUnknownProduceHasNoPrice) {
    DataGame d;
    DataGameLoader::Load(d);
    d.Start();
    size_t last = DataGame::listDataQuest.size() - 1;
    // Compares addresses, so the lookup must hand out the last stage's own list and no copy. With
    // 60 stages, last is 59 and asking for stage 84 gives stage 59's rows.
    EXPECT_EQ(&DataGame::QuestsOfStage(static_cast<int>(last) + 25), &DataGame::listDataQuest[last]->listDataQuest);
    EXPECT_EQ(DataGame::PriceOf(99), nullptr);
    EXPECT_EQ(DataGame::PriceOf(1000), nullptr);
    EXPECT_EQ(DataGame::PriceOf(100)->idFruit, 100);
}

TEST_F(DataGameTest, BadFilesNameTheFileFieldAndExpectation) {
    struct Case {
        std::string file, text, message;
    };
    // The third column is a fragment the error text must contain, often the path to the bad field
    // with indexes from 0. Broken JSON has no field to point to, so there only the file name is
    // expected.
    const Case cases[] = {
        {"quests.json", R"({"stages":[{"rows":[{"produce":0,"amount":"ten"}]}]})", "stages[0].rows[0].amount"},
        {"quests.json", R"({"stages":[{"rows":[{"produce":42,"amount":3}]}]})", "produce id listed in produce.json"},
        {"quests.json", R"({"stages":[{"rows":[]}]})", "stages[0].rows"},
        {"skins.json", R"({"skins":[]})", "skins"},
        {"bosses.json",
         R"({"bosses":[{"name":"a","speed":1,"hp":5,"strength":1,"reward":{"type":"wood","amount":1,"coinDrop":1}}]})",
         "\"coin\" or \"gem\""},
        {"produce.json", R"({"crops":[{"id":3,"name":"x","points":1,"price":1}],"animals":[]})", "crops[0].id"},
        {"progression.json", R"({"levelUnlockShop":2,"levelUnlockFactory":4})", "timeBossAppear"},
        {"progression.json", "{ broken", "progression.json"},
    };
    for (const Case& c : cases) {
        DataGame d;
        // Each case starts again from the shipped tables, so the error can't come from a file that
        // an earlier case replaced.
        fs::path dir = CopyWith(c.file, c.text);
        try {
            DataGameLoader::LoadFrom(dir, d);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const engine::DataError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.file), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}
