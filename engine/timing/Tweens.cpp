/*
 * Builds each kind of tween and hands it to a TweenSystem, whose Add returns the reference the
 * caller chains on. Transform tweens go to the system of the target's engine; getter and setter
 * tweens go to that of Engine::Current(), as their owner may be empty. Both routes use
 * TweenSystem::Of, which makes the system if there is none, while the kill functions only look it
 * up.
 */
#include "engine/timing/Tweens.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/timing/JumpTween.h"
#include "engine/timing/MoveTween.h"
#include "engine/timing/ScaleTween.h"
#include "engine/timing/ShakeTween.h"
#include "engine/timing/TweenSystem.h"
#include "engine/timing/ValueTween.h"

namespace engine::Tweens {
namespace {

TweenSystem& SystemOf(Transform& t) { return TweenSystem::Of(t.gameObject().engine()); }

// The move builders differ only in local and axis: kAllAxes goes with a full end vector, while 0
// and 1 go with x and y, the numbering tweenmath::Axis uses.
TweenRef AddMove(Transform& target, Vec3 end, float duration, bool local, int axis) {
    return SystemOf(target).Add(std::make_unique<MoveTween>(target, end, duration, local, axis));
}

// ValueTween calls the tweenmath overloads for T, so a further value type needs its own Mix, Add
// and Span there. The handle is resolved once, here, and the resulting pointer becomes the tween's
// target.
template <class T>
TweenRef AddValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                  const Handle<Tracked>& owner) {
    return TweenSystem::Of(Engine::Current())
        .Add(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration, owner.Get()));
}

}  // namespace

TweenRef Move(Transform& target, Vec3 end, float duration) {
    return AddMove(target, end, duration, false, MoveTween::kAllAxes);
}
TweenRef LocalMove(Transform& target, Vec3 end, float duration) {
    return AddMove(target, end, duration, true, MoveTween::kAllAxes);
}
// Only the component named by the axis carries a value and the zeros just fill the vector, so the
// axis must match the place x is put in.
TweenRef MoveX(Transform& target, float x, float duration) { return AddMove(target, {x, 0, 0}, duration, false, 0); }
TweenRef MoveY(Transform& target, float y, float duration) { return AddMove(target, {0, y, 0}, duration, false, 1); }
TweenRef LocalMoveX(Transform& target, float x, float duration) {
    return AddMove(target, {x, 0, 0}, duration, true, 0);
}
TweenRef LocalMoveY(Transform& target, float y, float duration) {
    return AddMove(target, {0, y, 0}, duration, true, 1);
}

TweenRef Jump(Transform& target, Vec3 end, float power, int jumps, float duration) {
    return SystemOf(target).Add(std::make_unique<JumpTween>(target, end, power, jumps, duration, false));
}
TweenRef LocalJump(Transform& target, Vec3 end, float power, int jumps, float duration) {
    return SystemOf(target).Add(std::make_unique<JumpTween>(target, end, power, jumps, duration, true));
}

TweenRef Scale(Transform& target, Vec3 end, float duration) {
    return SystemOf(target).Add(std::make_unique<ScaleTween>(target, end, duration));
}
// Spreads one factor over the three axes, so 2 becomes {2, 2, 2}; passing a Vec3 selects the
// overload above.
TweenRef Scale(Transform& target, float end, float duration) { return Scale(target, Vec3{end, end, end}, duration); }

TweenRef ShakePosition(Transform& target, float duration, float strength, float vibrato, float randomness,
                       bool snapping, bool fadeOut) {
    return SystemOf(target).Add(
        std::make_unique<ShakeTween>(target, duration, strength, vibrato, randomness, snapping, fadeOut));
}

TweenRef ToFloat(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                 Handle<Tracked> owner) {
    return AddValue<float>(std::move(getter), std::move(setter), end, duration, owner);
}
TweenRef ToVec2(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration,
                Handle<Tracked> owner) {
    return AddValue<Vec2>(std::move(getter), std::move(setter), end, duration, owner);
}
TweenRef ToVec3(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration,
                Handle<Tracked> owner) {
    return AddValue<Vec3>(std::move(getter), std::move(setter), end, duration, owner);
}
TweenRef ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                 Handle<Tracked> owner) {
    return AddValue<Color>(std::move(getter), std::move(setter), end, duration, owner);
}

// Runs as a float tween over alpha alone. If the fade has reached 0.4 when other code turns the
// colour red, the next write keeps that red and sets only its alpha. With a speed instead of a
// duration the path is the alpha difference, so going from 1 to 0 at speed 2 takes 0.5 seconds.
TweenRef FadeAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration,
                   Handle<Tracked> owner) {
    // Both lambdas hold copies because they outlive this call. Without a getter the start reads as
    // 1, fully opaque, and setAlpha writes nothing, since it has no colour to put the alpha into.
    auto getAlpha = [getter] { return getter ? getter().a : 1.0f; };
    auto setAlpha = [getter, setter](float a) {
        if (!getter || !setter) return;
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return ToFloat(getAlpha, setAlpha, alpha, duration, std::move(owner));
}

void KillTweensOf(GameObject& target, bool complete) {
    // Uses GetSystem, not TweenSystem::Of: an engine without the system has no tweens to kill, so
    // none is made for this.
    if (auto* s = target.engine().GetSystem<TweenSystem>()) s->KillTweensOf(target, complete);
}
void KillTweensOf(Transform& target, bool complete) {
    if (auto* s = target.gameObject().engine().GetSystem<TweenSystem>()) s->KillTweensOf(target, complete);
}
void KillTweensOf(Component& target, bool complete) {
    if (auto* s = target.engine().GetSystem<TweenSystem>()) s->KillTweensOf(target, complete);
}

}  // namespace engine::Tweens
