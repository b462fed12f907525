#pragma once

// An ordered list of listeners of one event. A listener is a (target, method) pair: adding appends,
// removing takes out the equal pair, invoking calls them in the order they were added.

#include <functional>
#include <string>
#include <vector>

#include "game/core/EventParam.h"

namespace game {

template <class Arg>
class CallbackList {
  public:
    struct Callback {
        const void* target = nullptr;
        std::string method;
        std::function<void(const Arg&)> call;
        bool operator==(const Callback& o) const { return target == o.target && method == o.method; }
    };

    void Add(Callback cb) { items_.push_back(std::move(cb)); }
    // Adds only when no equal pair is in the list yet.
    void AddOnce(Callback cb) {
        for (auto& c : items_)
            if (c == cb) return;
        items_.push_back(std::move(cb));
    }
    void Remove(const Callback& cb) {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (*it == cb) {
                items_.erase(it);
                return;
            }
    }
    void Invoke(const Arg& arg) const {
        // A copy, so a listener that removes itself does not disturb the walk.
        auto copy = items_;
        for (auto& c : copy) c.call(arg);
    }
    size_t Count() const { return items_.size(); }

  private:
    std::vector<Callback> items_;
};

using EventCustom = CallbackList<EventParam>;

}  // namespace game
