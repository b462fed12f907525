// Frames of the gameplay scene of each stage layout with the blade ring at its highest levels: the
// game is set up as the app sets it up (stores, services, scenes, --test-setup stage=N), the start
// screen is tapped and the gameplay scene settles for a few seconds.
//  - BM_GameplayFrame times single engine ticks, with the headless null renderer and with the
//    software renderer drawing every frame.
//  - BM_BotPlayFrames lets the bot play for a minute (harvests, sales, coin popups flying) drawing
//    every frame in software at 540 x 960, and reports the mean, 99th percentile and worst frame,
//    and the worst as a share of a 60 Hz frame, in wall time and in the thread's CPU time (on a
//    shared machine a frame's wall time also holds the time other programs had the core).
//  - BM_WholeGameFrames does the same on a stage with everything in play at once (bench::WholeGame):
//    bosses, zombies, booster boxes, both delivery farmers and the pets.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "bench/GameRun.h"
#include "bench/WholeGame.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/Drawable.h"
#include "game/core/GameManager.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void Report(benchmark::State& state, const std::string& prefix, std::vector<double> ms) {
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    state.counters[prefix + "mean_ms"] = mean;
    state.counters[prefix + "p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters[prefix + "worst_ms"] = ms.back();
    state.counters[prefix + "worst_pct_of_60Hz"] = 100 * ms.back() / kFrameMs;
}

bench::GameRun::Options Layout(int stage, bool software, bool bot) {
    bench::GameRun::Options o;
    o.stage = stage;
    o.software = software;
    o.bot = bot;
    o.bladeLevels = bench::GameRun::MaxBladeLevels();
    return o;
}

bool Ready(bench::GameRun& run, benchmark::State& state) {
    if (!run.ok()) {
        state.SkipWithError("no window could be made (is DISPLAY set?)");
        return false;
    }
    if (!run.ReachGameplay(3.0)) {
        state.SkipWithError("the gameplay scene did not load");
        return false;
    }
    if (game::GameManager::levelUpgradeBlade != bench::GameRun::MaxBladeLevels()) {
        state.SkipWithError("the save did not give the blade ring its levels");
        return false;
    }
    return true;
}

// Arguments: the stage (its layout comes from the stage list), and 1 to draw in software.
void BM_GameplayFrame(benchmark::State& state) {
    bench::GameRun run(Layout(static_cast<int>(state.range(0)), state.range(1) != 0, false));
    if (!Ready(run, state)) return;
    for (auto _ : state) run.Tick();
    engine::Engine& e = run.engine();
    state.counters["objects"] = static_cast<double>(e.ObjectCount());
    state.counters["drawables"] = static_cast<double>(e.FindAll<engine::Drawable>().size());
}
BENCHMARK(BM_GameplayFrame)
    ->ArgNames({"stage", "software"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Frames are timed while the stage's gameplay scene lasts: a win ends the minute early, and the next
// scene's loading is not play. With `wholeGame`, the stage is kept busy with everything at once.
void PlayFrames(benchmark::State& state, bool wholeGame, bool window = false, const std::string& panel = "") {
    constexpr double kPlaySeconds = 60;
    std::vector<double> ms, cpuMs;
    std::unique_ptr<bench::WholeGame> whole;
    for (auto _ : state) {
        state.PauseTiming();
        bench::GameRun::Options options = Layout(static_cast<int>(state.range(0)), true, true);
        options.wholeGame = wholeGame;
        options.window = window;
        options.panel = panel;
        whole = wholeGame ? std::make_unique<bench::WholeGame>() : nullptr;
        bench::GameRun run(options);
        if (!Ready(run, state)) return;
        const int stage = game::GameManager::stage;
        state.ResumeTiming();
        const long frames = engine::HeadlessRunner::FramesFor(kPlaySeconds);
        for (long i = 0; i < frames && game::GameManager::stage == stage; ++i) {
            auto start = std::chrono::steady_clock::now();
            const double cpuStart = CpuMs();
            if (whole) whole->BeforeFrame(run.engine());
            run.Tick();
            const double cpu = CpuMs() - cpuStart;
            double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (run.engine().activeScene().name() == "GamePlay" && game::GameManager::stage == stage) {
                ms.push_back(took);
                cpuMs.push_back(cpu);
                if (whole) whole->Count(run.engine());
            }
        }
    }
    if (ms.empty()) return;
    Report(state, "", ms);
    Report(state, "cpu_", cpuMs);
    state.counters["frames"] = static_cast<double>(ms.size());
    if (whole) {
        for (const auto& [name, share] : whole->Shares()) state.counters["in_" + name] = share;
        state.counters["boss_hits"] = static_cast<double>(whole->seen().bossHits);
    }
}

// Argument: the stage.
void BM_BotPlayFrames(benchmark::State& state) { PlayFrames(state, false); }
BENCHMARK(BM_BotPlayFrames)->ArgName("stage")->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

// Argument: the stage; from the second on, where bosses come. Each count "in_..." is the share of
// the frames that had it in play.
void BM_WholeGameFrames(benchmark::State& state) { PlayFrames(state, true); }
BENCHMARK(BM_WholeGameFrames)->ArgName("stage")->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same through the game's window path: a window on $DISPLAY, its renderer made as the game
// makes it (under a software GL, SDL's software renderer drawing into the window), each frame
// presented; the frame's time includes the present.
void BM_WholeGameWindowFrames(benchmark::State& state) { PlayFrames(state, true, true); }
BENCHMARK(BM_WholeGameWindowFrames)->ArgName("stage")->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bot playing each layout through the window path, as BM_BotPlayFrames does offscreen.
void BM_BotPlayWindowFrames(benchmark::State& state) { PlayFrames(state, false, true); }
BENCHMARK(BM_BotPlayWindowFrames)->ArgName("stage")->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bot playing in a window with the settings panel open over the play (its shade dims the screen).
void BM_WindowPanelFrames(benchmark::State& state) { PlayFrames(state, false, true, "systemSetting"); }
BENCHMARK(BM_WindowPanelFrames)->ArgName("stage")->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
