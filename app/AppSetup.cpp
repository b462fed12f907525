#include "app/AppSetup.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"

namespace app {
namespace {
volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int sig) { gStopSignal = sig; }

// Ticks like HeadlessRunner, but also ends on SIGINT/SIGTERM so the game can save first.
long RunHeadless(engine::Engine& engine, long frames) {
    long done = 0;
    while (done < frames && !engine.quitRequested() && !gStopSignal) done += engine::HeadlessRunner::Run(engine, 1);
    return done;
}
}  // namespace

int Run(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    const Options& options = parsed.options;

    if (options.headless) {
        // No window and no sound device; SDL's dummy drivers keep clip lengths and timing.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    engine::Engine engine(options.seed);
    engine.screen().width = options.width;
    engine.screen().height = options.height;

    if (!options.headless) {
        std::fprintf(stderr, "orchardine: this build has no window yet; run with --headless\n");
        return 1;
    }
    RunHeadless(engine, *FrameLimit(options));
    engine.SendApplicationQuit();
    return 0;
}
}  // namespace app
