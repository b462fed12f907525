#include "engine/timing/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

bool RoutineScheduler::Resume(size_t index, double now) {
    // The routine may start other routines and grow entries_, so the entry is looked up by index
    // again afterwards; Compact never runs while a routine runs, so the index stays valid.
    RoutineId previous = running_;
    running_ = entries_[index].id;
    auto h = entries_[index].handle;
    h.resume();
    running_ = previous;
    if (h.done()) return false;
    entries_[index].resumeAt = now + h.promise().waitSeconds;
    return true;
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, double now) {
    if (!routine.Valid()) return 0;
    Entry e{nextId_++, &owner, Handle<Component>(&owner), routine.Release(), now, false};
    // Pushed first so that a routine can stop itself (or start others) during its first run.
    entries_.push_back(e);
    size_t index = entries_.size() - 1;
    RoutineId id = e.id;
    bool alive = Resume(index, now);
    if (!alive || entries_[index].stopped) {
        entries_[index].stopped = true;
        needsCompact_ = true;
        Compact();
        return 0;
    }
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) {
            e.stopped = true;
            needsCompact_ = true;
        }
    Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) {
            e.stopped = true;
            needsCompact_ = true;
        }
    Compact();
}

void RoutineScheduler::Compact() {
    // A routine that is running cannot be destroyed under its own feet; it goes when it suspends.
    if (!needsCompact_ || running_ != 0) return;
    needsCompact_ = false;
    auto end = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
        if (!e.stopped) return false;
        if (e.handle) e.handle.destroy();
        return true;
    });
    entries_.erase(end, entries_.end());
}

void RoutineScheduler::Update(double now) {
    size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped) continue;
        if (!e.ownerHandle.Get()) {
            e.stopped = true;
            needsCompact_ = true;
            continue;
        }
        auto& promise = e.handle.promise();
        bool ready = promise.waitUntil ? promise.waitUntil() : now >= e.resumeAt;
        if (!ready) continue;
        if (!Resume(i, now)) {
            entries_[i].stopped = true;
            needsCompact_ = true;
        }
    }
    Compact();
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id && !e.stopped; });
}

}  // namespace engine
