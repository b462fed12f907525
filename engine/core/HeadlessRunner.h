#pragma once

// Runs an engine without a window at a fixed step, so a run repeats exactly from its seed.

namespace engine {

class Engine;

class HeadlessRunner {
  public:
    static constexpr float kStep = 1.0f / 60.0f;
    // Ticks frames at kStep; stops early when the engine asks to quit. Returns the frames run.
    static long Run(Engine& engine, long frames);
    static long FramesFor(double seconds);
};

}  // namespace engine
