#pragma once

// Owns every tween of an engine and advances them in the frame's animation step, in the order
// they were made. Made on first use by TweenSystem::Of, so the engine needs no knowledge of it.
// A tween made during the step (by a completion) first moves in the next frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/timing/Tween.h"
#include "engine/timing/TweenRef.h"

namespace engine {

class TweenSystem : public EngineSystem, public Tracked {
  public:
    TweenSystem() = default;
    ~TweenSystem() override;

    // The engine's tween system, made the first time it is asked for.
    static TweenSystem& Of(Engine& engine);

    TweenRef Add(std::unique_ptr<Tween> tween);
    void Animate(Engine& engine, float dt) override;

    // Every tween bound to target (a game object and its transform count as one).
    void KillTweensOf(const Tracked& target, bool complete = false);
    void KillAll(bool complete = false);
    size_t ActiveCount() const;

    // For TweenRef: the tween in a slot if it is still that generation's.
    Tween* Find(std::uint32_t slot, std::uint32_t generation) const;
    void Kill(std::uint32_t slot, std::uint32_t generation, bool complete);

  private:
    struct Slot {
        std::unique_ptr<Tween> tween;
        std::uint32_t generation = 0;
    };
    Engine& engine();
    void ReleaseDead();

    Engine* engine_ = nullptr;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    // Slots in use, oldest first. Dead tweens stay until the end of a step so that nothing is
    // freed while one of its callbacks runs.
    std::vector<std::uint32_t> order_;
    std::uint64_t deathsSwept_ = 0;  // Tween::DeathCount() at the last sweep
};

}  // namespace engine
