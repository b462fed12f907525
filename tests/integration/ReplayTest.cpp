/*
 * Plays whole games inside the test process to check that a recorded run, kept as an .orep file,
 * comes out the same when it is replayed. A recording run saves into one data folder while it
 * writes the replay; Replay then plays that file against another folder and returns the exit code
 * and stderr, which the tests check next to the stored values. The Replays fixture records once
 * and its tests only read that recording, so their order does not matter. Exit code 0 means the
 * replay matched, 3 that it was refused or went another way, and 2 that the flags do not go
 * together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/replay/ReplayLog.h"
#include "game/core/SaveGameController.h"
#include "tests/support/AppRun.h"
#include "tests/support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using engine::ReplayLog;
using testing_world::RunGame;
using testing_world::StoredText;

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before a following run opens the file.
void WriteAll(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

struct Outcome {
    int exitCode;
    std::string err;
};

// The game runs in this process, so gtest's capture sees its stderr. gtest allows one stderr
// capture at a time: a caller must not have its own open here.
Outcome Replay(const fs::path& file, const fs::path& dataDir) {
    testing::internal::CaptureStderr();
    int rc = RunGame({"--headless", "--replay", file.string(), "--data-dir", dataDir.string()}).exitCode;
    return {rc, testing::internal::GetCapturedStderr()};
}

// One bot game recorded for the whole suite: a minute and a half, past the first sales and upgrades.
class Replays : public ::testing::Test {
  protected:
    // Runs once, before the first test of the fixture. An ASSERT here would not stop the tests, so
    // the exit code is kept in rc_ and each test asserts it first.
    static void SetUpTestSuite() {
        folder_ = new engine::test::TempDir;
        fs::create_directories(*folder_ / "recorded");
        rc_ = RunGame({"--headless", "--autoplay", "--seed", "7", "--seconds", "90", "--data-dir",
                       (*folder_ / "recorded").string(), "--record", (*folder_ / "game.orep").string()})
                  .exitCode;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static fs::path Recorded() { return *folder_ / "game.orep"; }
    static fs::path RecordedSave() { return *folder_ / "recorded" / "prefs.sqlite"; }

    // A pointer, so that the folder lives from suite set-up to tear-down and not until the static
    // objects are destroyed.
    static inline engine::test::TempDir* folder_ = nullptr;
    // Stays -1 until the recording run returns, so a set-up that never got that far cannot pass
    // for exit code 0.
    static inline int rc_ = -1;
};

}  // namespace

TEST_F(Replays, AReplayedBotGameEndsInTheStoreTheRecordedOneEndedIn) {
    ASSERT_EQ(rc_, 0);
    // A new folder, so the values compared below can only come from the replay.
    engine::test::TempDir replayed;
    Outcome r = Replay(Recorded(), replayed.Path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("replayed"), std::string::npos) << r.err;
    // The bot earned and spent in the minute and a half: a replay fed nothing would end elsewhere.
    EXPECT_NE(StoredText(RecordedSave(), "totalCoin"), "");
    EXPECT_NE(StoredText(RecordedSave(), "totalCoin"), "0");
    const auto keys = game::SaveGameController::Keys();
    // Pins the length of the list, since the loop below would pass without comparing anything if
    // it were empty.
    ASSERT_EQ(keys.size(), 40u);
    for (const std::string& key : keys)
        EXPECT_EQ(StoredText(replayed / "prefs.sqlite", key), StoredText(RecordedSave(), key)) << key;
    // A minute and a half of steering stays a few kilobytes.
    EXPECT_LT(fs::file_size(Recorded()), 16u * 1024);
}

TEST_F(Replays, ADamagedOrForeignReplayIsRefusedWithItsReason) {
    ASSERT_EQ(rc_, 0);
    const std::string bytes = ReadAll(Recorded());
    std::string error;
    const auto log = ReplayLog::Decode(bytes, &error);
    ASSERT_TRUE(log) << error;
    // Changes a copy of the decoded log and encodes it again, so each case starts from the same
    // recording. The result is a well-formed file with different content, which gets past the
    // damage check that the flipped bytes fail.
    auto reencoded = [&log](const std::function<void(ReplayLog&)>& change) {
        ReplayLog copy = *log;
        change(copy);
        return copy.Encode();
    };
    // Toggles a single bit and keeps the length: a byte 0x41 becomes 0x51. The index must lie
    // inside the recording.
    auto flipped = [&bytes](size_t at) {
        std::string b = bytes;
        b[at] = static_cast<char>(b[at] ^ 0x10);
        return b;
    };
    // The name also becomes the file name of the case, and says is a fragment that stderr must
    // contain.
    struct Case {
        const char* name;
        std::string file;
        const char* says;
    };
    const Case cases[] = {
        {"cut in half", bytes.substr(0, bytes.size() / 2), "cut short"},
        {"last byte lost", bytes.substr(0, bytes.size() - 1), "cut short"},
        {"empty", "", "not a replay"},
        {"a bit flipped in the header", flipped(20), "damaged"},
        {"a bit flipped among the frames", flipped(bytes.size() / 2), "damaged"},
        {"another format",
         [&] {
             // The altered byte must be reported as another format, not as damage, so the format
             // has to be judged first.
             std::string b = bytes;
             b[8] = static_cast<char>(b[8] + 1);
             return b;
         }(),
         "this build reads format"},
        {"another build", reencoded([](ReplayLog& l) { l.header.buildVersion = "0.0.1-other"; }),
         "recorded by orchardine 0.0.1-other"},
        {"other designer files", reencoded([](ReplayLog& l) { l.header.designerDigest ^= 1; }), "other designer files"},
        // The stick's readings after the first ten seconds never reach the game.
        {"other input", reencoded([](ReplayLog& l) { std::erase_if(l.input, [](auto& e) { return e.tick > 600; }); }),
         "checkpoint at frame"},
        {"no clock readings", reencoded([](ReplayLog& l) { l.clock.clear(); }), "read the clock"},
        {"another end", reencoded([](ReplayLog& l) {
             // The input is untouched, so play runs to its end and only the comparison with the
             // stored end values can fail.
             for (auto& e : l.endStore)
                 if (e.key == "totalGem") e.value = std::int32_t{123456};
         }),
         "at the end totalGem is"},
    };
    engine::test::TempDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / (std::string(c.name) + ".orep");
        WriteAll(file, c.file);
        // Each case gets an empty data folder, so no save is left over from the case before.
        engine::test::TempDir dataDir;
        Outcome r = Replay(file, dataDir.Path());
        EXPECT_EQ(r.exitCode, 3) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    Outcome missing = Replay(folder / "no such.orep", folder.Path());
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

// Nothing here creates x.orep, yet the expected code is 2 and not the 3 of an unreadable replay:
// the flags are refused first. The last two rows have no --replay and are refused as well.
TEST(ReplayFlags, AReplayTakesNoInputSeedOrSetUpOfItsOwn) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--replay", "x.orep", "--autoplay"},
                                          {"--replay", "x.orep", "--seed", "1"},
                                          {"--replay", "x.orep", "--test-setup", "coins=1"},
                                          {"--replay", "x.orep", "--record", "y.orep"},
                                          {"--replay", "x.orep", "--headless", "--speed", "2"},
                                          {"--record", "y.orep", "--panel", "systemSetting"},
                                          {"--speed", "2"}}) {
        testing::internal::CaptureStderr();
        int rc = RunGame(args).exitCode;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 2) << args[2];
    }
}

// The games kept in tests/replays must play as they were recorded: a change in play shows here,
// with the first checkpoint where the state went another way.
TEST(RecordedGames, EachKeptReplayPlaysAsRecorded) {
    // The suite runs from the source folder.
    const fs::path folder = fs::path("tests") / "replays";
    // Counted because a folder without replays would otherwise pass the loop unchecked.
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".orep") continue;
        ++seen;
        SCOPED_TRACE(entry.path().filename().string());
        engine::test::TempDir dataDir;
        Outcome r = Replay(entry.path(), dataDir.Path());
        EXPECT_EQ(r.exitCode, 0) << r.err << "\nIf the change in play is meant, record the kept games again with "
                                 << "scripts/record-replays.sh and commit tests/replays/.";
    }
    EXPECT_EQ(seen, 3) << "tests/replays/ should keep the tutorial, the boss fight and the shop purchase";
}

// The rating prompt's record beside the save decides whether the prompt comes, so a recording
// carries it: a player who refused it never sees it again, in the run and in its replay.
TEST(ReplayFiles, TheRatingRecordBesideTheSaveTravelsWithTheReplay) {
    engine::test::TempDir folder;
    fs::create_directories(folder / "recorded");
    // Must be in place before the recording run starts, as that run has to find the refusal in its
    // data folder.
    WriteAll(folder / "recorded" / "rating.json", R"({"answer": "refuse", "unixSeconds": 1781524800})");
    testing::internal::CaptureStderr();
    int rc = RunGame({"--headless", "--autoplay", "--seed", "7", "--seconds", "150", "--data-dir",
                      (folder / "recorded").string(), "--record", (folder / "refused.orep").string()})
                 .exitCode;
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(rc, 0) << log;
    ASSERT_EQ(log.find("rating: the prompt is up"), std::string::npos) << "the refused prompt came anyway";
    // Starts empty, so the refusal can reach this run only through the replay file.
    engine::test::TempDir replayed;
    Outcome carried = Replay(folder / "refused.orep", replayed.Path());
    EXPECT_EQ(carried.exitCode, 0) << carried.err;
    EXPECT_EQ(carried.err.find("rating: the prompt is up"), std::string::npos);
    // Without it the prompt comes in the replay, over the play the recording went on with.
    std::string error;
    auto stripped = ReplayLog::Decode(ReadAll(folder / "refused.orep"), &error);
    ASSERT_TRUE(stripped) << error;
    // Drops only the carried files; the input and checkpoints stay, so the prompt alone makes this
    // replay differ and end with 3.
    stripped->header.files.clear();
    WriteAll(folder / "stripped.orep", stripped->Encode());
    engine::test::TempDir again;
    Outcome bare = Replay(folder / "stripped.orep", again.Path());
    EXPECT_EQ(bare.exitCode, 3) << bare.err;
    EXPECT_NE(bare.err.find("rating: the prompt is up"), std::string::npos) << bare.err;
}
