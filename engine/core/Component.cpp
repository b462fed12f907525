/*
 * Handles a component's enabled state and forwards its timers and routines to the engine, reached
 * through the owning object. Both are filed under the component itself, so Engine::Unregister can
 * drop them together when it goes.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->engine(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) engine().TreeChanged();
    // Before creation only the flag changes; Engine::RunCreation reads it later and calls OnEnable
    // itself if it is still set.
    if (!created_ || !owner_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        // Set before the hook runs, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    auto& e = engine();
    // Due times are in scaled time: at a timeScale of 0.5, a delay of 2 takes 4 real seconds. The
    // interval of 0 marks a single call.
    e.timers().Schedule(*this, name, e.time().time + delay, 0, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> fn) {
    auto& e = engine();
    e.timers().Schedule(*this, name, e.time().time + delay, interval, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { engine().timers().Cancel(*this, name); }

void Component::CancelInvoke() { engine().timers().CancelAll(*this); }

bool Component::IsInvoking(const std::string& name) const { return engine().timers().IsPending(*this, name); }

bool Component::IsInvoking() const { return engine().timers().IsPending(*this); }

RoutineId Component::StartRoutine(Routine routine) {
    // Routines need an active object: deactivation would stop them at once anyway.
    if (!owner_->activeInHierarchy() || destroyQueued_) return 0;
    auto& e = engine();
    return e.routines().Start(*this, std::move(routine), e.time().time);
}

void Component::StopRoutine(RoutineId id) { engine().routines().Stop(id); }

void Component::StopAllRoutines() { engine().routines().StopAll(*this); }

}  // namespace engine
