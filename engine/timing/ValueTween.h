#pragma once

// Tweens any value read through a getter and written through a setter: a camera size, a sprite's
// colour, a UI anchored position. The owner, when given, is what the setter writes into; its
// destruction kills the tween.

#include <functional>
#include <utility>

#include "engine/timing/Tween.h"
#include "engine/timing/TweenMath.h"

namespace engine {

template <class T>
class ValueTween : public Tween {
  public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration, const Tracked* owner)
        : Tween(duration, owner), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  protected:
    float Begin(Engine&) override {
        start_ = getter_ ? getter_() : T{};
        if (relative()) end_ = tweenmath::Add(start_, end_);
        return tweenmath::Span(start_, end_);
    }
    void Apply(float p) override {
        if (setter_) setter_(tweenmath::Mix(start_, end_, p));
    }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

}  // namespace engine
