/*
 * Turns a slot number and generation back into a tween on each call, so a reference kept past its
 * tween's release simply does nothing. The options look the tween up through Get and return the
 * reference itself for chaining, while Kill passes the pair to the system, which supplies the
 * engine.
 */
#include "engine/timing/TweenRef.h"

#include "engine/timing/TweenSystem.h"

namespace engine {

TweenRef::TweenRef(TweenSystem& system, std::uint32_t slot, std::uint32_t generation)
    : system_(&system), slot_(slot), generation_(generation) {}

Tween* TweenRef::Get() const {
    TweenSystem* s = system_.Get();
    return s ? s->Find(slot_, generation_) : nullptr;
}

TweenRef& TweenRef::SetEase(Ease ease) {
    if (Tween* t = Get()) t->SetEase(ease);
    return *this;
}

TweenRef& TweenRef::SetLoops(int count, LoopType type) {
    if (Tween* t = Get()) t->SetLoops(count, type);
    return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
    if (Tween* t = Get()) t->SetDelay(seconds);
    return *this;
}

TweenRef& TweenRef::SetSpeedBased(bool on) {
    if (Tween* t = Get()) t->SetSpeedBased(on);
    return *this;
}

TweenRef& TweenRef::SetRelative(bool on) {
    if (Tween* t = Get()) t->SetRelative(on);
    return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
    // A dead tween stays in its slot until the next sweep, so Get can still return it; IsActive
    // keeps a new callback out of it.
    if (Tween* t = Get(); t && t->IsActive()) t->OnComplete(std::move(fn));
    return *this;
}

void TweenRef::Kill(bool complete) {
    if (TweenSystem* s = system_.Get()) s->Kill(slot_, generation_, complete);
}

bool TweenRef::IsActive() const {
    Tween* t = Get();
    return t && t->IsActive();
}

}  // namespace engine
