#pragma once

// Runs the timed routines of every component. A routine resumes in the first frame whose scaled
// time has reached the end of its wait.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/timing/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait; returns 0 if it finished there.
    RoutineId Start(Component& owner, Routine routine, double now);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait is over, in the order they were started.
    void Update(double now);
    size_t Count() const;
    bool IsRunning(RoutineId id) const;

  private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Handle<Component> ownerHandle;
        Routine::HandleType handle;
        double resumeAt;
        bool stopped;
    };
    // Resumes one routine; returns false when it is over.
    bool Resume(size_t index, double now);
    void Compact();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    RoutineId running_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
