/*
 * Keeps tweens in reusable slots and steps them in the order they were added. Add fills a slot and
 * hands out its number with the current generation; Animate advances the tweens, then ReleaseDead
 * frees the dead ones and raises their slots' generations so that old references miss. Killing
 * frees nothing here: the slot is held until a sweep.
 */
#include "engine/timing/TweenSystem.h"

#include "engine/core/Engine.h"

namespace engine {

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Of(Engine& engine) {
    TweenSystem* s = engine.GetSystem<TweenSystem>();
    if (!s) s = engine.AddSystem<TweenSystem>();
    s->engine_ = &engine;
    return *s;
}

Engine& TweenSystem::engine() { return engine_ ? *engine_ : Engine::Current(); }

TweenRef TweenSystem::Add(std::unique_ptr<Tween> tween) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[slot].tween = std::move(tween);
    order_.push_back(slot);
    return TweenRef(*this, slot, slots_[slot].generation);
}

void TweenSystem::Animate(Engine& e, float dt) {
    engine_ = &e;
    // Callbacks may add tweens (appended past n) and grow the slot table, so hold no reference
    // into either across a call.
    size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = slots_[order_[i]].tween.get();
        if (t->IsActive()) t->Advance(e, dt);
    }
    if (Tween::DeathCount() != deathsSwept_) ReleaseDead();
}

void TweenSystem::ReleaseDead() {
    // Read first: a death during the sweep is then swept again next time, never missed.
    deathsSwept_ = Tween::DeathCount();
    // Compacts order_ in place and keeps the age order: with slots 4, 7, 2 and 7 dead, kept ends
    // at 2 and order_ becomes 4, 2.
    size_t kept = 0;
    for (std::uint32_t slot : order_) {
        Slot& s = slots_[slot];
        if (s.tween->IsActive()) {
            order_[kept++] = slot;
        } else {
            s.tween.reset();
            // Must change before the slot is reused: a reference holding generation 0 no longer
            // matches in Find once the slot is at 1.
            ++s.generation;
            freeSlots_.push_back(slot);
        }
    }
    order_.resize(kept);
}

void TweenSystem::KillTweensOf(const Tracked& target, bool complete) {
    // n is fixed up front, so tweens added by completions during the loop are left alone, and
    // indexing stays valid if order_ grows.
    for (size_t i = 0, n = order_.size(); i < n; ++i) {
        Tween* t = slots_[order_[i]].tween.get();
        if (t->IsActive() && t->IsBoundTo(target)) t->Kill(engine(), complete);
    }
}

void TweenSystem::KillAll(bool complete) {
    for (size_t i = 0, n = order_.size(); i < n; ++i) slots_[order_[i]].tween->Kill(engine(), complete);
}

size_t TweenSystem::ActiveCount() const {
    size_t count = 0;
    for (std::uint32_t slot : order_)
        if (slots_[slot].tween->IsActive()) ++count;
    return count;
}

Tween* TweenSystem::Find(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
    return slots_[slot].tween.get();
}

void TweenSystem::Kill(std::uint32_t slot, std::uint32_t generation, bool complete) {
    if (Tween* t = Find(slot, generation)) t->Kill(engine(), complete);
}

}  // namespace engine
