// A whole first stage played by the bot, headless with the null renderer, from an empty save:
// reported as simulated seconds per wall second and the peak memory of the process.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/tools/Bot.h"

namespace {

void BM_BotPlaysTheFirstStage(benchmark::State& state) {
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        auto dir = std::filesystem::temp_directory_path() / ("orchardine-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        game::GameManager::ResetToDefaults();
        game::DataGame::ClearTables();
        game::Bot::quitAtStage = 1;
        std::vector<std::string> args{"orchardine", "--headless", "--autoplay", "--seconds",
                                      "600",        "--data-dir", dir.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        auto start = std::chrono::steady_clock::now();
        app::RunWithResult(static_cast<int>(argv.size()), argv.data());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!game::Bot::lastRunWins.empty()) simulated += game::Bot::lastRunWins.front().seconds;
        std::filesystem::remove_all(dir);
    }
    game::Bot::quitAtStage = -1;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["simulated_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
    state.counters["stage_seconds"] = simulated / static_cast<double>(state.iterations());
    state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(BM_BotPlaysTheFirstStage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
