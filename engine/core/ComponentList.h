#pragma once

// Components in the order they came, for the engine's loops over all of them or over those with a
// per-frame hook. A component knows its place in each list it is in, so leaving is a single store;
// the list packs itself once more than half of it is gone.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class ComponentList {
  public:
    // place points at the member of Component that holds its index in this list.
    explicit ComponentList(size_t Component::*place) : place_(place) {}

    size_t size() const { return items_.size(); }
    // nullptr where a component has left.
    Component* operator[](size_t i) const { return items_[i]; }

    void Add(Component& c) {
        c.*place_ = items_.size();
        items_.push_back(&c);
    }
    void Remove(Component& c) {
        size_t i = c.*place_;
        if (i < items_.size() && items_[i] == &c) {
            items_[i] = nullptr;
            ++gone_;
        }
    }
    // Only between loops: the places change.
    void PackIfSparse() {
        if (items_.size() <= 64 || gone_ * 2 <= items_.size()) return;
        std::erase(items_, nullptr);
        for (size_t i = 0; i < items_.size(); ++i) items_[i]->*place_ = i;
        gone_ = 0;
    }

  private:
    size_t Component::*place_;
    std::vector<Component*> items_;
    size_t gone_ = 0;
};

}  // namespace engine
