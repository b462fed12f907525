/*
 * Ticks an engine in a loop with a constant time step.
 */
#include "engine/core/HeadlessRunner.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

long HeadlessRunner::Run(Engine& engine, long frames) {
    long done = 0;
    while (done < frames && !engine.quitRequested()) {
        engine.Tick(kStep);
        ++done;
    }
    return done;
}

// Rounds to the nearest frame: 0.02 seconds is 1.2 steps, so 1.
long HeadlessRunner::FramesFor(double seconds) { return seconds <= 0 ? 0 : std::lround(seconds / kStep); }

}  // namespace engine
