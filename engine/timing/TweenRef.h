#pragma once

// A weak reference to a tween, returned by every tween builder. Options chain on it; once the
// tween has ended or been killed (or its system is gone) every call is a safe no-op and IsActive
// reads false. Keep one in a field to kill a walk where it stands.

#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/timing/Ease.h"
#include "engine/timing/Tween.h"

namespace engine {

class TweenSystem;

class TweenRef {
  public:
    TweenRef() = default;
    TweenRef(TweenSystem& system, std::uint32_t slot, std::uint32_t generation);

    TweenRef& SetEase(Ease ease);
    TweenRef& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenRef& SetDelay(float seconds);
    // The duration given to the builder becomes a speed in units per second; the duration is
    // the path's length over that speed, measured when the tween starts.
    TweenRef& SetSpeedBased(bool on = true);
    // The end value given to the builder is added to the start value.
    TweenRef& SetRelative(bool on = true);
    // Runs after the last pass; never for endless loops, never when killed without completing.
    TweenRef& OnComplete(std::function<void()> fn);

    void Kill(bool complete = false);
    bool IsActive() const;

  private:
    Tween* Get() const;

    Handle<TweenSystem> system_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
