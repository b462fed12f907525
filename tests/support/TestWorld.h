#pragma once

// The headless test world: a real engine at a fixed step with a fake clock, an in-memory store,
// seeded randomness and a fresh game state.

#include <memory>

#include "engine/core/Engine.h"
#include "engine/io/FakeClock.h"
#include "engine/io/MemoryStore.h"

namespace testing_world {

class TestWorld {
  public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit TestWorld(std::uint64_t seed = 1);
    ~TestWorld();

    engine::Engine engine;
    std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
    // 2026-06-15 12:00 UTC unless a test sets it.
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(1781524800);

    void RunFrames(long frames);
    // Whole frames covering the seconds, rounded to the nearest frame.
    void RunSeconds(double seconds);
};

}  // namespace testing_world
