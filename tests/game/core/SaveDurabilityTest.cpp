/*
 * Checks that a save is stored whole or not at all, even when the process dies in the middle of
 * it. A forked child saves without pause, giving all stamped fields the same rising number, and
 * the parent kills it after a random 1 to 40 ms. The parent then loads the same directory and
 * compares the fields with each other. The number found must also not fall below that of the round
 * before, so a finished save is not lost later.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/SqliteStore.h"
#include "game/boss/CreateBossController.h"
#include "game/core/GameManager.h"
#include "game/core/SaveGameController.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {
// An unset variable, text that is no number, zero and negative values all give 20 rounds.
int KillCount() {
    const char* env = std::getenv("ORCHARDINE_DURABILITY_KILLS");
    return env && std::atoi(env) > 0 ? std::atoi(env) : 20;
}

// Every saved field of one save carries the same number.
void Stamp(int n) {
    GameManager::totalCoin = GameManager::totalGem = GameManager::stage = GameManager::key_stage = n;
    GameManager::totalFruit = {n, n, n};
    GameManager::key_playStage.assign(60, n);
    CreateBossController::timeCountDown = static_cast<float>(n);
}

// Loads the store the way a start does; -1 for a mixed save.
int LoadedStamp(const std::filesystem::path& dir) {
    // A key missing from the store leaves its field as it was, so without the reset a value from
    // the previous round could pass as loaded.
    GameManager::ResetToDefaults();
    engine::Engine e;
    e.SetService<engine::KeyValueStore>(std::make_shared<engine::SqliteStore>(dir));
    e.CreateObject("SaveGame")->AddComponent<SaveGameController>();
    int n = GameManager::totalCoin;
    // Coins are the reference for the rest: coins 8 with gems still 7 gives -1, while 8 in every
    // field compared gives 8.
    bool same = GameManager::totalGem == n && GameManager::stage == n && GameManager::key_stage == n &&
                GameManager::totalFruit == std::vector<int>(3, n) &&
                GameManager::key_playStage == std::vector<int>(60, n) &&
                CreateBossController::timeCountDown == static_cast<float>(n);
    return same ? n : -1;
}

// Must not return, or the forked child would carry on with the parent's test loop.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int from) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    e.SetService<engine::KeyValueStore>(std::make_shared<engine::SqliteStore>(dir));
    for (int n = from;; ++n) {
        Stamp(n);
        SaveGameController::SaveGame();
    }
}
}  // namespace

TEST(SaveDurability, AKillDuringSaveGameNeverLeavesAMixedSave) {
    engine::test::TempDir dir;
    std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<int> runMs(1, 40);
    int previous = 0;
    for (int i = 0; i < KillCount(); ++i) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // Starting above the last number found keeps the stamps rising: after 12 the child writes
        // 13, 14 and so on, and a kill before its first finished save still loads 12.
        if (pid == 0) SaveForever(dir.Path(), previous + 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(runMs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that it cannot write while the parent loads.
        waitpid(pid, &status, 0);
        // A child that ended by itself, for example through a crash handler calling exit, would
        // not have been interrupted while saving.
        ASSERT_TRUE(WIFSIGNALED(status));
        int n = LoadedStamp(dir.Path());
        ASSERT_GE(n, 0) << "kill " << i << " left a mixed save";
        EXPECT_GE(n, previous);
        previous = n;
    }
    EXPECT_GT(previous, 0) << "no save ever finished: nothing was tested";
}
