/*
 * Plugs the in-memory store and fake clock into the engine, clears state left by earlier tests,
 * and advances the world in fixed ticks.
 */
#include "tests/support/TestWorld.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace testing_world {

TestWorld::TestWorld(std::uint64_t seed) : engine(seed) {
    engine.SetService<engine::KeyValueStore>(store);
    engine.SetService<engine::Clock>(clock);
    game::GameManager::ResetToDefaults();
    engine::Log::Clear();
}

TestWorld::~TestWorld() = default;

void TestWorld::RunFrames(long frames) {
    for (long i = 0; i < frames; ++i) engine.Tick(kStep);
}

// Half a second gives 30 frames; 0.01 s is 0.6 of a frame and gives 1.
void TestWorld::RunSeconds(double seconds) { RunFrames(std::lround(seconds / kStep)); }

}  // namespace testing_world
