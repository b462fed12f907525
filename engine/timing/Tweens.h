#pragma once

// The tween builders. Each starts a tween in its target's engine and returns a TweenRef on which
// options chain:
//
//   Tweens::Jump(item->transform(), landing, 3, 1, 0.4f).SetEase(Ease::OutSine).OnComplete([...] {...});
//
// Start values are read when the tween starts (after its delay). A tween dies without completing
// when its target (a transform, or the owner of a getter and setter tween) is destroyed.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/TweenRef.h"

namespace engine {

class Component;
class GameObject;
class Transform;

namespace Tweens {

TweenRef Move(Transform& target, Vec3 end, float duration);
TweenRef LocalMove(Transform& target, Vec3 end, float duration);
TweenRef MoveX(Transform& target, float x, float duration);
TweenRef MoveY(Transform& target, float y, float duration);
TweenRef LocalMoveX(Transform& target, float x, float duration);
TweenRef LocalMoveY(Transform& target, float y, float duration);

// power: height of each hop above the straight path; jumps: hops on the way.
TweenRef Jump(Transform& target, Vec3 end, float power, int jumps, float duration);
TweenRef LocalJump(Transform& target, Vec3 end, float power, int jumps, float duration);

// Local scale.
TweenRef Scale(Transform& target, Vec3 end, float duration);
TweenRef Scale(Transform& target, float end, float duration);

// vibrato: shakes per second; randomness: degrees each direction may turn away from the opposite
// of the last one; fadeOut: the strength falls to 0 over the shake. Ends where it started.
TweenRef ShakePosition(Transform& target, float duration, float strength = 1, float vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);

// Getter and setter tweens run in the current engine. owner: the object the setter writes into;
// an empty handle binds the tween to nothing.
TweenRef ToFloat(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                 Handle<Tracked> owner = {});
TweenRef ToVec2(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration,
                Handle<Tracked> owner = {});
TweenRef ToVec3(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration,
                Handle<Tracked> owner = {});
TweenRef ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                 Handle<Tracked> owner = {});
inline TweenRef To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                   Handle<Tracked> owner = {}) {
    return ToFloat(std::move(getter), std::move(setter), end, duration, std::move(owner));
}
// Tweens only the alpha; the other channels are read fresh every frame, so a tint set meanwhile
// stays.
TweenRef FadeAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration,
                   Handle<Tracked> owner = {});

// Kills every tween bound to the target. A game object and its transform are one target.
void KillTweensOf(GameObject& target, bool complete = false);
void KillTweensOf(Transform& target, bool complete = false);
void KillTweensOf(Component& target, bool complete = false);

}  // namespace Tweens
}  // namespace engine
