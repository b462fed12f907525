#include "app/AppSetup.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/DataDir.h"
#include "engine/io/DataError.h"
#include "engine/io/SqliteStore.h"
#include "engine/io/SystemClock.h"
#include "game/core/GameManager.h"
#include "game/tools/DataChecker.h"

namespace app {
namespace {
volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int sig) { gStopSignal = sig; }

// Exit codes.
constexpr int kOk = 0;
constexpr int kUsage = 2;  // as CLI11 reports bad usage
constexpr int kBadData = 3;
constexpr int kNoDataDir = 4;
constexpr int kNoWindow = 5;

// Ticks like HeadlessRunner, but also ends on SIGINT/SIGTERM so the game can save first.
long RunHeadless(engine::Engine& engine, long frames) {
    long done = 0;
    while (done < frames && !engine.quitRequested() && !gStopSignal) done += engine::HeadlessRunner::Run(engine, 1);
    return done;
}

int CheckData() {
    auto problems = game::DataChecker::CheckAll();
    for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (problems.empty()) std::fprintf(stderr, "orchardine: every data file is fine\n");
    return problems.empty() ? kOk : kBadData;
}
}  // namespace

int Run(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode == 0 ? kOk : kUsage;
    const Options& options = parsed.options;
    if (options.checkData) return CheckData();

    if (options.headless) {
        // No window and no sound device; SDL's dummy drivers keep clip lengths and timing.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    std::filesystem::path dataDir;
    try {
        dataDir = engine::DataDir::Resolve(options.dataDir.empty() ? std::nullopt
                                                                   : std::optional<std::filesystem::path>(options.dataDir));
    } catch (const engine::DataDirError& e) {
        std::fprintf(stderr, "orchardine: %s\n", e.what());
        return kNoDataDir;
    }
    // The stores outlive the engine, whose objects save into them while they are torn down.
    auto store = std::make_shared<engine::SqliteStore>(dataDir);
    // The clock keeps its memory apart from the game's saved keys.
    auto clockStore = std::make_shared<engine::SqliteStore>(dataDir, "clock.sqlite");
    auto localization = std::make_shared<engine::Localization>();
    try {
        if (!localization->Load(engine::AssetPaths::Resolve("i18n"))) {
            std::fprintf(stderr, "orchardine: %s\n", localization->Error().c_str());
            return kBadData;
        }
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "orchardine: %s\n", e.what());
        return kBadData;
    }

    engine::Engine engine(options.seed);
    engine.screen().width = options.width;
    engine.screen().height = options.height;
    engine.SetService<engine::KeyValueStore>(store);
    engine.SetService<engine::Clock>(std::make_shared<engine::SystemClock>(clockStore.get()));
    engine.SetService<engine::Localization>(localization);

    if (!options.headless) {
        std::fprintf(stderr, "orchardine: this build has no window yet; run with --headless\n");
        return kNoWindow;
    }
    RunHeadless(engine, *FrameLimit(options));
    engine.SendApplicationQuit();
    return kOk;
}
}  // namespace app
