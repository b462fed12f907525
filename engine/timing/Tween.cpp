/*
 * Advance takes a tween from Waiting through Running to Dead: it uses up the delay, calls Start
 * once to fix the path and duration, then turns the position within the current pass into eased
 * progress for Apply. Finish applies the end state and calls the completion function; a plain kill
 * or a lost target ends the tween without either.
 */
#include "engine/timing/Tween.h"

#include <cmath>

namespace engine {
namespace {
// Frame times summed in floating point land a hair short of a round duration; this much short
// still counts as there.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Tween::Tween(float duration, const Tracked* target) : hasTarget_(target != nullptr), durationOrSpeed_(duration) {
    if (target) target_ = target->Token();
}

void Tween::SetLoops(int count, LoopType type) {
    if (state_ == State::Dead) return;
    // Any negative count means endless, and zero means one pass.
    loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType_ = type;
}

void Tween::SetDelay(float seconds) {
    if (state_ == State::Waiting) delayLeft_ = seconds > 0 ? seconds : 0;
}

void Tween::SetSpeedBased(bool on) {
    if (state_ == State::Waiting) speedBased_ = on;
}

void Tween::SetRelative(bool on) {
    if (state_ == State::Waiting) relative_ = on;
}

bool Tween::IsBoundTo(const Tracked& target) const {
    if (!hasTarget_) return false;
    auto token = target.Token();
    // Neither ordering before the other means both tokens share one owner.
    return !target_.owner_before(token) && !token.owner_before(target_);
}

void Tween::Start(Engine& engine) {
    state_ = State::Running;
    float length = Begin(engine);
    // A length of 10 at speed 5 takes 2 seconds. A negative length means the path has none, so the
    // value is read as seconds.
    if (speedBased_ && length >= 0)
        duration_ = durationOrSpeed_ > 0 ? length / durationOrSpeed_ : 0;
    else
        duration_ = durationOrSpeed_ > 0 ? durationOrSpeed_ : 0;
}

void Tween::Advance(Engine& engine, float dt) {
    if (state_ == State::Dead) return;
    if (!TargetAlive()) {
        Die();
        return;
    }
    double step = dt > 0 ? dt : 0;
    if (state_ == State::Waiting) {
        delayLeft_ -= step;
        if (delayLeft_ > kTimeEpsilon) return;
        // Time beyond the delay goes into the movement: 0.1 left and a step of 0.25 start it 0.15
        // in.
        step = delayLeft_ < 0 ? -delayLeft_ : 0;
        delayLeft_ = 0;
        Start(engine);
    }
    position_ += step;
    if (duration_ <= 0) {
        // An endless tween without duration holds its end every frame, as it has no last pass to
        // finish.
        if (loops_ < 0)
            Apply(1);
        else
            Finish();
        return;
    }
    if (position_ >= duration_ - kTimeEpsilon) {
        // A long frame may cover several passes at once.
        double passes = std::floor((position_ + kTimeEpsilon) / duration_);
        if (loops_ >= 0 && passesDone_ + static_cast<long long>(passes) >= loops_) {
            Finish();
            return;
        }
        // With duration 1 and position 2.3, two passes are counted and 0.3 remains.
        passesDone_ += static_cast<long long>(passes);
        // Only odd or even matters to an endless yoyo, so the count never grows.
        if (loops_ < 0) passesDone_ &= 1;
        position_ -= passes * duration_;
        // The epsilon can count a pass slightly early, which leaves a tiny negative rest.
        if (position_ < 0) position_ = 0;
    }
    float t = static_cast<float>(position_ / duration_);
    bool backwards = loopType_ == LoopType::Yoyo && (passesDone_ & 1);
    Apply(EaseValue(ease_, backwards ? 1 - t : t));
}

void Tween::Die() {
    state_ = State::Dead;
    deaths_.fetch_add(1, std::memory_order_relaxed);
}

void Tween::Finish() {
    // Dead before Apply and the callback, so a Kill from inside either returns at once.
    Die();
    // A yoyo of 2 loops ends back at 0, one of 3 at 1.
    bool endsBackwards = loopType_ == LoopType::Yoyo && ((loops_ - 1) & 1);
    Apply(endsBackwards ? 0.0f : 1.0f);
    // Moved out so that it runs once even if it reaches this tween again.
    std::function<void()> fn = std::move(onComplete_);
    onComplete_ = nullptr;
    if (fn) fn();
}

void Tween::Kill(Engine& engine, bool complete) {
    if (state_ == State::Dead) return;
    // An endless tween has no final state to jump to, so completing it only kills it.
    if (!complete || loops_ < 0 || !TargetAlive()) {
        Die();
        return;
    }
    // Finish needs the start and end values that Begin records.
    if (state_ == State::Waiting) Start(engine);
    Finish();
}

}  // namespace engine
