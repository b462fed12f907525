#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/SqliteStore.h"
#include "tests/helpers/StoreSaverSave.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace engine {
namespace {

// The helper is built into the same folder as this test program.
std::filesystem::path SaverPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "store_saver";
}

int KillCount() {
    const char* env = std::getenv("ORCHARDINE_DURABILITY_KILLS");
    return env && std::atoi(env) > 0 ? std::atoi(env) : 20;
}

// The last counter the helper printed whole, i.e. the last save whose commit had returned.
int LastPrinted(const std::filesystem::path& output) {
    std::ifstream in(output);
    std::string line;
    int last = 0;
    while (std::getline(in, line))
        if (!in.eof()) last = std::stoi(line);
    return last;
}

TEST(StoreDurability, KilledInTheMiddleOfSavingLeavesOneWholeSave) {
    const auto saver = SaverPath();
    ASSERT_TRUE(std::filesystem::exists(saver)) << "helper not built: " << saver;
    test::TempDir dir;
    const auto output = dir / "saver-output.txt";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> runMs(0, 60);
    Log::SetEcho(false);

    int previous = 0;
    const int kills = KillCount();
    for (int i = 0; i < kills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::string exe = saver.string(), dataDir = dir.Path().string();
        std::vector<char*> argv{exe.data(), dataDir.data(), nullptr};
        pid_t pid = 0;
        int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(rc, 0) << "posix_spawn " << exe;

        // Every other run is killed only after its first save, so that a loaded machine still kills
        // mid-save; the others may die anywhere, opening the store included.
        if (i % 2 == 1) {
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            std::error_code ec;
            while (std::filesystem::file_size(output, ec) == 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(runMs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with exit code " << WEXITSTATUS(status);

        Log::Clear();
        SqliteStore store(dir.Path());
        ASSERT_FALSE(store.MovedAside()) << Log::Lines().back();
        std::string problem;
        auto counter = store_saver::Check(store, problem);
        ASSERT_TRUE(counter) << problem;
        EXPECT_GE(*counter, previous) << "the store went back to an older save";
        EXPECT_GE(*counter, LastPrinted(output)) << "a save whose commit had returned is lost";
        previous = *counter;
    }
    Log::SetEcho(true);
    // Otherwise every run was killed before its first save and nothing was tested.
    EXPECT_GT(previous, 0);
}

}  // namespace
}  // namespace engine
