#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/AppSetup.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/JsonFile.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/wiring/Features.h"
#include "tests/support/AppRun.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using testing_world::RunGame;
using testing_world::StoredText;

// key -> kind, straight from the file.
std::map<std::string, std::string> StoredKinds(const fs::path& file) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file, so a run that saved nothing fails here
    // instead of yielding a new empty database.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind FROM prefs", -1, &st, nullptr);
    // SQLite's text pointers last only until the next step, so each row is copied into strings at
    // once. If the statement could not be prepared, the step returns an error and the map stays
    // empty.
    while (sqlite3_step(st) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    // The statement goes first: sqlite3_close refuses to close a connection that still has one
    // open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

}  // namespace

TEST(StartUp, AHeadlessRunFromAnEmptyFolderReachesGamePlayAndSavesTheFortyKeys) {
    engine::test::TempDir dir;
    auto result = RunGame({"--headless", "--seconds", "5", "--seed", "1", "--data-dir", dir.Path().string()});
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.lastScene, "GamePlay");

    auto kinds = StoredKinds(dir / "prefs.sqlite");
    std::map<std::string, std::string> expected;
    for (const char* k :
         {"idSkin",         "key_sound",      "key_music",       "key_stage",        "stage",         "totalCoin",
          "totalGem",       "totalWood",      "totalPointFruit", "deliverySell",     "deliveryQuest", "tutorial",
          "woodOpenBridge", "isUnlockBridge", "saveDay",         "amountProduct",    "key_language",  "idEffect",
          "totalWatchAds",  "indexBoss",      "currentHpBoss",   "countTimeBooster", "isFirstBoss"})
        expected[k] = "int";
    expected["timeSpawnZombieGem"] = expected["timeCountDownBoss"] = "float";
    for (const char* k :
         {"saveTimeMakeProduct", "totalFruit", "firstTimeBooster", "firstTimeDelivery", "numberQuest",
          "levelUpgradeBlade", "levelUpgradeCapacity", "levelUpgradeDelivery", "levelSkin", "levelUpgradeFactory",
          "key_playStage", "bonusDailyRewards", "levelEffect", "levelPet", "watchAdsPet"})
        expected[k] = "text";
    // Comparing whole maps catches a missing key, an extra key and a changed kind alike: 23 ints,
    // 2 floats and 15 texts make the forty. A new saved key must be added to the lists above.
    EXPECT_EQ(kinds, expected);
    // The expected text comes from the game's own codec, so this checks the array's contents and
    // leaves the text format open.
    EXPECT_EQ(StoredText(dir / "prefs.sqlite", "levelSkin"),
              game::IntArrayCodec::Encode({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The first start unlocked the first daily reward and stamped nothing for the factory yet.
    std::vector<int> daily(7, 0);
    daily[0] = 1;
    EXPECT_EQ(StoredText(dir / "prefs.sqlite", "bonusDailyRewards"), game::IntArrayCodec::Encode(daily));
    EXPECT_EQ(StoredText(dir / "prefs.sqlite", "saveTimeMakeProduct"), "");
}

TEST(StartUp, TheNextStartLoadsTheSaveAndTheTestSetUpOverwritesIt) {
    engine::test::TempDir dir;
    // This run only creates the save. RunGame resets the static state before the second run, so
    // whatever that run knows of the first comes from the folder.
    ASSERT_EQ(RunGame({"--headless", "--seconds", "1", "--data-dir", dir.Path().string()}).exitCode, 0);
    auto second = RunGame({"--headless", "--seconds", "3", "--data-dir", dir.Path().string(), "--test-setup",
                           "coins=2147483647,gems=20,stage=3,test=1"});
    ASSERT_EQ(second.exitCode, 0);
    // The statics can still be read here because RunGame resets them before a run, not after it.
    // The coin total is the largest 32-bit int, so it also shows that the upper limit itself is
    // accepted.
    EXPECT_EQ(game::GameManager::totalCoin, 2147483647);
    EXPECT_EQ(game::GameManager::key_stage, 3);
    EXPECT_TRUE(game::GameManager::isTest);
    // Started once before: the factory stamp is now set from the clock.
    EXPECT_FALSE(StoredText(dir / "prefs.sqlite", "saveTimeMakeProduct").empty());
    EXPECT_EQ(StoredText(dir / "prefs.sqlite", "stage"), "3");
}

// The start-up check parses every designer value before play, and play takes them from there: a run
// that plays and opens a panel reads each of those files once, at the check, the tables and the map
// rule (which several checks look at) included.
TEST(StartUp, PlayReadsNoDesignerValueFileTheStartUpCheckRead) {
    const fs::path data = engine::AssetPaths::Resolve("data");
    std::map<std::string, int> before;
    for (const game::Feature& f : game::Features::All()) {
        for (const game::TuningLoader& loader : f.tuning)
            for (const std::string& file : loader.files) before[file] = engine::JsonFile::ReadCount(data / file);
    }
    ASSERT_FALSE(before.empty());
    engine::test::TempDir dir;
    auto run = RunGame({"--headless", "--seconds", "3", "--data-dir", dir.Path().string(), "--panel", "systemUpgrade"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lastScene, "GamePlay");
    for (const auto& [file, reads] : before) EXPECT_EQ(engine::JsonFile::ReadCount(data / file) - reads, 1) << file;
}

// --screenshot keeps the last frame of a window run too (SDL's offscreen driver stands in for a display).
TEST(StartUp, AWindowRunWritesItsScreenshotWhenItEnds) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned; the optional keeps "not
    // set" apart from "set to an empty string".
    std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
#if defined(__SANITIZE_ADDRESS__)
    // The display drivers SDL loads for the window keep some of what they allocate.
    __lsan::ScopedDisabler driverAllocations;
#endif
    engine::test::TempDir dir;
    fs::path shot = dir / "last.png";
    int code = RunGame({"--frames", "20", "--data-dir", dir.Path().string(), "--screenshot", shot.string()}).exitCode;
    // Restored ahead of the first ASSERT, which would leave the test early and let later tests in
    // this process inherit the offscreen driver.
    if (saved)
        setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    ASSERT_EQ(code, 0);
    // An ASSERT, since file_size throws when the file is missing. The size floor then rejects a
    // file that exists but holds next to nothing.
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 1000u);
}

// A window run on a machine without a display must not play on unseen.
// A screenshot that cannot be written, even where opening the file works, fails the run.
TEST(StartUp, AScreenshotThatCannotBeWrittenFailsTheRun) {
    engine::test::TempDir dir;
    auto run = [&](const std::string& shot) {
        return RunGame({"--headless", "--frames", "2", "--data-dir", dir.Path().string(), "--screenshot", shot})
            .exitCode;
    };
    EXPECT_NE(run("/dev/full"), 0);
    EXPECT_NE(run((dir / "no/such/folder/shot.png").string()), 0);
    EXPECT_EQ(run((dir / "shot.png").string()), 0);
    EXPECT_GT(fs::file_size(dir / "shot.png"), 100u);
}

// A data folder that cannot be written: the game plays on from the saved stage (not from stage 0)
// and says that this run's progress will not be saved.
TEST(StartUp, AReadOnlyDataFolderPlaysFromTheSavedGame) {
    engine::test::TempDir save, out;
    ASSERT_EQ(RunGame({"--headless", "--seconds", "1", "--data-dir", save.Path().string(), "--test-setup", "stage=3"})
                  .exitCode,
              0);
    fs::path exe = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "orchardine";
    fs::path err = out / "stderr.txt";
    ::chmod(out.Path().c_str(), 0777);
    // Made before the child starts: it only opens, duplicates and runs the game.
    std::vector<std::string> args{exe.string(), "--headless", "--autoplay", "--stop-after-stage", "3",
                                  "--seconds",  "3000",       "--data-dir", save.Path().string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int rc = testing_world::InReadOnlyFolder(save.Path(), [&] {
        int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, 2) < 0) return 121;
        ::execve(exe.c_str(), argv.data(), environ);
        return 122;
    });
    std::ifstream in(err);
    std::string said{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(rc, 0) << said;
    EXPECT_NE(said.find("prefs.sqlite cannot be used"), std::string::npos) << said;
    EXPECT_NE(said.find("playing on from the saved game read from it, but progress of this run is kept in memory "
                        "only and will not be saved"),
              std::string::npos);
    EXPECT_NE(said.find("bot: won stage 3"), std::string::npos) << said;
    EXPECT_EQ(said.find("bot: won stage 0"), std::string::npos);
    EXPECT_EQ(StoredText(save / "prefs.sqlite", "stage"), "3");
}

// A window run on a machine without a display must not play on unseen.
TEST(StartUp, AWindowRunWithoutADisplayStopsWithExitFive) {
    struct SavedEnv {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<SavedEnv> saved;
    // All three must go: a driver named in SDL_VIDEODRIVER could open a window with no display,
    // and the other two point SDL at an X11 or Wayland display.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        unsetenv(name);
    }
    engine::test::TempDir dir;
    int code = RunGame({"--frames", "3", "--data-dir", dir.Path().string()}).exitCode;
    // Variables that had no value are already unset, so only the others need work.
    for (const SavedEnv& e : saved)
        if (e.value) setenv(e.name.c_str(), e.value->c_str(), 1);
    EXPECT_EQ(code, 5);
}

TEST(StartUp, BadUsageAndBadDataExitWithClearCodes) {
    // Bad usage stops before anything runs: an empty save folder (it would mean the player's own),
    // a run that never ends or ends at once without saying so, a stage no saved game may hold.
    const std::vector<std::vector<std::string>> usage = {
        {"--frames", "-3"},
        {"--test-setup", "coins=x"},
        {"--test-setup", "coins=2147483648"},
        {"--test-setup", "stage=2147483647"},
        {"--test-setup", "stage=100000000"},
        {"--headless", "--stop-after-stage", "0"},
        {"--headless", "--decline-boosts"},
        {"--headless", "--data-dir", ""},
        {"--headless", "--seconds", "nan"},
        {"--headless", "--seconds", "inf"},
        {"--headless", "--seconds", "1e300"},
    };
    for (const auto& args : usage) EXPECT_EQ(RunGame(args).exitCode, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(RunGame({"--version"}).exitCode, 0);

    // A broken designer table, in a copy of the assets the game is pointed at: one the first scene
    // reads, one only the gameplay scene reads (a number too large for a double). Both stop the
    // start with the file's name and exit 3.
    fs::path real = engine::AssetPaths::Root();
    fs::path exe = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "orchardine";
    ASSERT_TRUE(fs::exists(exe)) << exe;
    const std::pair<std::string, std::string> broken[] = {
        {"quests.json", R"({"stages": [{"rows": [{"produce": 0, "amount": 0}]}]})"},
        {"blades.json", R"({"spin": 1e400})"},
    };
    for (const auto& [file, text] : broken) {
        engine::test::TempDir assets;
        // A copy: links out of the assets folder are refused.
        fs::copy(real, assets.Path(), fs::copy_options::recursive);
        std::ofstream(assets / "data" / file) << text;
        engine::test::TempDir save;
        std::string env = "ORCHARDINE_ASSETS=" + assets.Path().string();
        std::vector<std::string> args{exe.string(), "--headless", "--seconds", "5", "--data-dir", save.Path().string()};
        std::vector<char*> argv, envp{env.data(), nullptr};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::string errFile = (save.Path() / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid;
        ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << file;
        EXPECT_EQ(WEXITSTATUS(status), 3) << file;
        std::ifstream err(errFile);
        std::string said{std::istreambuf_iterator<char>(err), {}};
        EXPECT_NE(said.find(file), std::string::npos) << said;
    }
}
