#pragma once

// One running animation of a value. The base holds what every tween shares: delay, duration (or
// speed), loops, ease, the target it is bound to and the completion callback. A kind (move, jump,
// shake, getter and setter, ...) adds how it takes its start values and how it writes a point of
// its path. Tweens are owned by the TweenSystem and reached through TweenRef.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/timing/Ease.h"

namespace engine {

class Engine;

enum class LoopType {
    Restart,  // every pass runs from the start values again
    Yoyo,     // every other pass runs backwards
};

class Tween {
  public:
    // target: the object whose destruction kills the tween; nullptr binds it to nothing.
    Tween(float duration, const Tracked* target);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    void SetEase(Ease ease) { ease_ = ease; }
    // count < 0: endless. count 0 and 1 both mean a single pass.
    void SetLoops(int count, LoopType type);
    void SetDelay(float seconds);
    void SetSpeedBased(bool on);
    void SetRelative(bool on);
    void OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

    bool IsActive() const { return state_ != State::Dead; }
    bool IsBoundTo(const Tracked& target) const;

    // Moves the tween on by dt seconds of scaled time; runs the completion after the last pass.
    void Advance(Engine& engine, float dt);
    // complete: jump to the end of the last pass and run the completion. Endless tweens have no
    // end, so for them it only kills.
    void Kill(Engine& engine, bool complete);

    // Tweens that have died so far, in any system: one with no death since its last sweep has
    // nothing to free.
    static std::uint64_t DeathCount() { return deaths_.load(std::memory_order_relaxed); }

  protected:
    // Takes the start values (after the delay). Returns the length of the path, which a
    // speed-based tween divides by its speed, or a negative value when speed does not apply.
    virtual float Begin(Engine& engine) = 0;
    // Writes the point at progress p along the path: 0 is the start, 1 the end; an overshooting
    // ease passes values outside [0, 1].
    virtual void Apply(float p) = 0;
    bool relative() const { return relative_; }

  private:
    enum class State { Waiting, Running, Dead };
    bool TargetAlive() const { return !hasTarget_ || !target_.expired(); }
    void Start(Engine& engine);
    void Finish();
    void Die();

    std::weak_ptr<LifeToken> target_;
    bool hasTarget_;
    State state_ = State::Waiting;
    Ease ease_ = kDefaultEase;
    LoopType loopType_ = LoopType::Restart;
    int loops_ = 1;
    bool speedBased_ = false;
    bool relative_ = false;
    float durationOrSpeed_;
    double duration_ = 0;
    double delayLeft_ = 0;
    double position_ = 0;       // seconds into the current pass
    long long passesDone_ = 0;  // for endless tweens only its parity is kept
    std::function<void()> onComplete_;
    static inline std::atomic<std::uint64_t> deaths_{0};
};

}  // namespace engine
