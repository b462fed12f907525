/*
 * Timers sit in one vector in scheduling order. Cancelling only marks an entry, and the sweep at
 * the end of Update removes it, so callbacks can schedule and cancel while Update is working
 * through its list. Owners are matched by address, with the handle telling whether the owner still
 * exists.
 */
#include "engine/timing/TimerScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void TimerScheduler::Schedule(Component& owner, const std::string& name, double due, float interval,
                              std::function<void()> fn) {
    // A name already in use gets a second, independent timer; Cancel by that name marks both.
    timers_.push_back({nextOrder_++, &owner, Handle<Component>(&owner), name, due, interval, std::move(fn), false});
}

void TimerScheduler::Cancel(const Component& owner, const std::string& name) {
    for (auto& t : timers_)
        if (t.owner == &owner && t.name == name) t.cancelled = true;
}

void TimerScheduler::CancelAll(const Component& owner) {
    for (auto& t : timers_)
        if (t.owner == &owner) t.cancelled = true;
}

bool TimerScheduler::IsPending(const Component& owner, const std::string& name) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return !t.cancelled && t.owner == &owner && t.name == name && t.ownerHandle.Get();
    });
}

bool TimerScheduler::IsPending(const Component& owner) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.cancelled && t.owner == &owner && t.ownerHandle.Get(); });
}

size_t TimerScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.cancelled; }));
}

void TimerScheduler::Update(double now) {
    // A callback that calls Update returns here, as a nested pass would sweep timers_ in the
    // middle of the outer one.
    if (firing_) return;
    firing_ = true;
    // The timers due now, earliest first; ties keep the scheduling order. timers_ stays sorted by
    // order (appends only until the sweep below), so an entry is found again by binary search.
    std::vector<std::pair<double, std::uint64_t>> due;
    // The list is fixed before any callback runs, so a timer added by a callback waits even if it
    // is already due.
    for (auto& t : timers_)
        if (!t.cancelled && t.due <= now) due.emplace_back(t.due, t.order);
    std::sort(due.begin(), due.end());
    for (auto [when, order] : due) {
        auto it = std::lower_bound(timers_.begin(), timers_.end(), order,
                                   [](const Timer& t, std::uint64_t o) { return t.order < o; });
        // An earlier callback in this pass may have cancelled this one.
        if (it == timers_.end() || it->order != order || it->cancelled) continue;
        if (!it->ownerHandle.Get()) {
            it->cancelled = true;
            continue;
        }
        // Copy out first: the callback may schedule timers and move the vector.
        auto fn = it->fn;
        if (it->interval > 0) {
            // Counted from the old due time, so late frames add no drift: due 1.0, interval 0.5,
            // fired at 1.1, next 1.5. Fired at 3.0 instead, it is next due just after 3.0, and the
            // missed firings are dropped.
            it->due = std::max(it->due + it->interval, now + 1e-9);
        } else {
            it->cancelled = true;
        }
        fn();
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const Timer& t) { return t.cancelled || !t.ownerHandle.Get(); }),
                  timers_.end());
    firing_ = false;
}

}  // namespace engine
