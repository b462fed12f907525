#pragma once

// Named timers of components: a function scheduled by name after a delay, once or repeating.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;

class TimerScheduler {
  public:
    void Schedule(Component& owner, const std::string& name, double due, float interval, std::function<void()> fn);
    void Cancel(const Component& owner, const std::string& name);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, const std::string& name) const;
    bool IsPending(const Component& owner) const;
    // Fires every timer that is due, earliest first; a timer scheduled while firing waits for the
    // next frame. A repeating timer fires at most once per frame.
    void Update(double now);
    size_t Count() const;

  private:
    struct Timer {
        std::uint64_t order;
        const Component* owner;
        Handle<Component> ownerHandle;
        std::string name;
        double due;
        float interval;  // 0: once
        std::function<void()> fn;
        bool cancelled;
    };
    std::vector<Timer> timers_;
    std::uint64_t nextOrder_ = 0;
    bool firing_ = false;
};

}  // namespace engine
