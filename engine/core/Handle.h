#pragma once

// Weak references between scene objects. A Handle reads as empty once the object it points at has
// been destroyed, so "if the panel still exists" is `if (auto* p = panel.Get())`.

#include <memory>

namespace engine {

// Shared by an object and every handle to it; the object owns the only strong reference.
struct LifeToken {};

class Tracked {
  public:
    Tracked() : token_(std::make_shared<LifeToken>()) {}
    explicit Tracked(std::shared_ptr<LifeToken> shared) : token_(std::move(shared)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    std::weak_ptr<LifeToken> Token() const { return token_; }

  protected:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr_(object) {
        if (object) token_ = object->Token();
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    void Reset() {
        token_.reset();
        ptr_ = nullptr;
    }

  private:
    std::weak_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
