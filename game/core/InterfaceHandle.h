#pragma once

// A weak reference to a component through one of its interfaces: it reads as null once the
// component's object is gone, as a Handle does.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

template <class I>
class InterfaceHandle {
  public:
    InterfaceHandle() = default;
    // The object must be a component, or the handle stays empty.
    InterfaceHandle(I* target)
        : component_(dynamic_cast<engine::Component*>(target)), target_(component_.Get() ? target : nullptr) {}
    I* Get() const { return component_.Get() ? target_ : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = InterfaceHandle(); }

  private:
    engine::Handle<engine::Component> component_;
    I* target_ = nullptr;
};

}  // namespace game
