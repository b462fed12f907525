// The bot playing headless with the null renderer, reported as simulated seconds per wall second:
//  - BM_BotPlaysTheFirstStage: a whole first stage from an empty save through the app's command
//    line, start-up included, with the peak memory of the process;
//  - BM_BotPlaysWithCrops: a minute of play on the second stage's layout with its fields grown to
//    about N crops, with the wall time per frame and per crop, to show how the cost grows with the
//    field;
//  - BM_BotPlaysTheWholeGame: a minute of play on stage N with everything in play at once
//    (bench::WholeGame: bosses, zombies, booster boxes, delivery farmers, pets), blades at their
//    highest.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "bench/GameRun.h"
#include "bench/WholeGame.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/harvest/FruitController.h"
#include "game/harvest/FruitGenerator.h"
#include "game/player/PlayerController.h"
#include "game/tools/Bot.h"
#include "game/wiring/GameplayContext.h"

namespace {

// This thread's CPU seconds: a shared machine's other work does not count.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_BotPlaysTheFirstStage(benchmark::State& state) {
    double simulated = 0, wall = 0, cpu = 0;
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
        double cpuStart = CpuSeconds();
        app::RunWithResult(static_cast<int>(argv.size()), argv.data());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += CpuSeconds() - cpuStart;
        if (!game::Bot::lastRunWins.empty()) simulated += game::Bot::lastRunWins.front().seconds;
        std::filesystem::remove_all(dir);
    }
    game::Bot::quitAtStage = -1;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["simulated_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
    state.counters["simulated_s_per_cpu_s"] = cpu > 0 ? simulated / cpu : 0;
    state.counters["stage_seconds"] = simulated / static_cast<double>(state.iterations());
    state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(BM_BotPlaysTheFirstStage)->Unit(benchmark::kMillisecond)->Iterations(3);

// Argument: about how many crops the fields grow.
void BM_BotPlaysWithCrops(benchmark::State& state) {
    constexpr double kPlaySeconds = 60;
    const long frames = engine::HeadlessRunner::FramesFor(kPlaySeconds);
    double wall = 0, cpu = 0;
    size_t crops = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::GameRun::Options options;
        options.stage = 1;
        options.bot = true;
        bench::GameRun run(options);
        // The fields come with the map, a frame or two into the scene, and fill themselves when they
        // start.
        auto grow = [&](engine::Engine&) {
            auto* player = game::GameplayContext::CurrentPlayer();
            std::vector<game::FruitGenerator*> fields;
            if (player)
                for (auto* f : run.engine().FindAll<game::FruitGenerator>())
                    if (f->fruitId >= 0 && f->fruitId < 3 && player->idFruit[f->fruitId] >= 0 &&
                        player->idFruit[f->fruitId] < game::FruitController::kFirstAnimal)
                        fields.push_back(f);
            if (fields.empty()) return false;
            // Square fields sharing the crops.
            int side = std::max(
                1, static_cast<int>(std::lround(std::sqrt(state.range(0) / static_cast<double>(fields.size())))));
            for (auto* f : fields) f->row = f->col = side;
            return true;
        };
        if (!run.ReachGameplay(2.0, grow)) {
            state.SkipWithError("the gameplay scene did not load");
            return;
        }
        crops = 0;
        for (auto* f : run.engine().FindAll<game::FruitController>())
            if (f->typeFruit < game::FruitController::kFirstAnimal) ++crops;
        auto start = std::chrono::steady_clock::now();
        double cpuStart = CpuSeconds();
        state.ResumeTiming();
        for (long i = 0; i < frames; ++i) run.Tick();
        state.PauseTiming();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += CpuSeconds() - cpuStart;
        state.ResumeTiming();
    }
    const double simulated = kPlaySeconds * static_cast<double>(state.iterations());
    // Per frame in CPU time, so a busy machine does not blur the growth with the field.
    const double usPerFrame = 1e6 * cpu / (static_cast<double>(frames) * static_cast<double>(state.iterations()));
    state.counters["crops"] = static_cast<double>(crops);
    state.counters["simulated_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
    state.counters["simulated_s_per_cpu_s"] = cpu > 0 ? simulated / cpu : 0;
    state.counters["us_per_frame"] = usPerFrame;
    state.counters["ns_per_crop_frame"] = crops ? 1000 * usPerFrame / static_cast<double>(crops) : 0;
}
BENCHMARK(BM_BotPlaysWithCrops)
    ->ArgName("crops")
    ->Arg(50)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2500)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Argument: the stage.
void BM_BotPlaysTheWholeGame(benchmark::State& state) {
    constexpr double kPlaySeconds = 60;
    const long frames = engine::HeadlessRunner::FramesFor(kPlaySeconds);
    double wall = 0, cpu = 0, simulated = 0;
    std::vector<std::pair<std::string, double>> shares;
    long hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::WholeGame whole;
        bench::GameRun::Options options;
        options.stage = static_cast<int>(state.range(0));
        options.bot = true;
        options.wholeGame = true;
        options.bladeLevels = bench::GameRun::MaxBladeLevels();
        bench::GameRun run(options);
        if (!run.ReachGameplay(3.0)) {
            state.SkipWithError("the gameplay scene did not load");
            return;
        }
        const int stage = game::GameManager::stage;
        state.ResumeTiming();
        long played = 0;
        // Timed as a whole, the bookkeeping included: a clock read per frame would cost more than
        // what it sees (every tenth frame is looked over).
        auto start = std::chrono::steady_clock::now();
        double cpuStart = CpuSeconds();
        for (; played < frames && game::GameManager::stage == stage; ++played) {
            whole.BeforeFrame(run.engine());
            run.Tick();
            if (played % 10 == 0 && game::GameManager::stage == stage) whole.Count(run.engine());
        }
        cpu += CpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += static_cast<double>(played) * engine::HeadlessRunner::kStep;
        shares = whole.Shares();
        hits = whole.seen().bossHits;
    }
    state.counters["simulated_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
    state.counters["simulated_s_per_cpu_s"] = cpu > 0 ? simulated / cpu : 0;
    state.counters["us_per_frame"] = simulated > 0 ? 1e6 * cpu / (simulated / engine::HeadlessRunner::kStep) : 0;
    for (const auto& [name, share] : shares) state.counters["in_" + name] = share;
    // Looked over every tenth frame: the boss had lost hit points since the last look.
    state.counters["boss_cut_seen"] = static_cast<double>(hits);
}
BENCHMARK(BM_BotPlaysTheWholeGame)->ArgName("stage")->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
