#pragma once

// Base of every behaviour attached to a game object. A component overrides only the hooks it needs;
// the engine calls them in the frame order written down in Engine::Tick.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/timing/Routine.h"

namespace engine {

class Collider;
class Engine;
struct ComponentClassLists;
class GameObject;
class Transform;

class Component : public Tracked {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Hooks. Called by the engine only.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Named timers: they belong to this component, keep running while its object is inactive,
    // and die with the component.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Timed routines run until they finish, are stopped, or the object is deactivated or destroyed.
    // The routine runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

  private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;        // OnCreate has run
    bool started_ = false;        // Start has run
    bool enabledCalled_ = false;  // inside an OnEnable..OnDisable pair
    bool destroyQueued_ = false;
    // Hooks the component's class leaves as they are, which the engine need not call.
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool hearsVisibility_ = true;
    // The engine's type lists this component's class is in, and its place in creation order.
    ComponentClassLists* classLists_ = nullptr;
    std::uint32_t serial_ = 0;
    // Places in the engine's component lists.
    size_t creationIndex_ = 0;
    size_t updateIndex_ = 0;
    size_t lateUpdateIndex_ = 0;
};

// Which of the hooks the engine may skip a component class overrides. A hook the class leaves
// alone has Component's own address; one overridden out of reach (private) counts as overridden.
template <class T>
struct ComponentHooks {
    using Hook = void (Component::*)();
    static constexpr bool update = !requires { requires std::is_same_v<decltype(&T::Update), Hook>; };
    static constexpr bool lateUpdate = !requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; };
    static constexpr bool visibility = !requires {
        requires std::is_same_v<decltype(&T::OnBecameVisible), Hook>;
        requires std::is_same_v<decltype(&T::OnBecameInvisible), Hook>;
    };
};

}  // namespace engine
