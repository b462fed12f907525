#pragma once

// The engine: owns the scenes, the systems, time, randomness and the schedulers, and runs a frame.
// One Engine is current at a time (the game's service locator); tests make their own.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/timing/RoutineScheduler.h"
#include "engine/timing/TimerScheduler.h"

namespace engine {

struct Screen {
    int width = 540;
    int height = 960;
    // Seconds of no input before the display may sleep; negative: never.
    int sleepTimeout = -1;
    // Pixels along the bottom edge kept by a strip of the platform's (an advert banner): the world
    // view and the canvases lay out above it. Whoever shows the strip keeps it up to date.
    int bottomInset = 0;
    int SafeHeight() const { return bottomInset <= 0 ? height : bottomInset >= height ? 0 : height - bottomInset; }
};

// What a query of one component type answers (FindAll, ForEach, FindFirst), as pointers to the
// type: kept between the changes that could alter it, so asking every frame costs a look-up. The
// engine's own bookkeeping behind it lives in EngineInternals.h.
struct ComponentQuery {
    std::vector<void*> active, all;
    // Counts the refreshes that changed `active`.
    std::uint64_t activeVersion = 0;
    bool stale = true;
};

class Engine {
  public:
    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static Engine* CurrentOrNull();

    // One frame of dt real seconds.
    void Tick(float dt);
    // True while a Tick runs.
    bool inFrame() const;
    const Time& time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    Random& random() { return random_; }
    // The seed the run started from, for parts that draw from a stream of their own.
    std::uint64_t seed() const { return seed_; }
    Screen& screen() { return screen_; }

    // Scenes. A scene is built by its registered function inside a build scope.
    void RegisterScene(const std::string& name, std::function<void(Engine&)> build);
    bool HasScene(const std::string& name) const;
    // Queued: the current scene is replaced at the end of the frame.
    void LoadScene(const std::string& name);
    // Replaces the scene at once; only outside a frame (start-up, tests). Inside a frame it would
    // free objects whose hooks are still running: a debug build stops there, a release build
    // refuses and logs it (LoadScene is the way from inside a frame).
    void LoadSceneNow(const std::string& name);
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }

    // Objects. New objects go to the active scene.
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    // A root object (with its children) that survives scene loads.
    void KeepAcrossLoads(GameObject* object);

    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        const auto& items = Query<T>(includeInactive);
        return items.empty() ? nullptr : static_cast<T*>(items.front());
    }
    // Every component of a type, in scene and creation order. The answer is kept until an object or
    // component comes, goes or changes its active state, so systems may ask every frame.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        const auto& items = Query<T>(includeInactive);
        std::vector<T*> out;
        out.reserve(items.size());
        for (void* p : items) out.push_back(static_cast<T*>(p));
        return out;
    }
    // FindAll without the copy, for systems that look at every component each frame. fn must not
    // create, destroy, enable or activate anything.
    template <class T, class Fn>
    void ForEach(Fn&& fn, bool includeInactive = false) const {
        [[maybe_unused]] unsigned long version = structureVersion_;
        for (void* p : Query<T>(includeInactive)) {
            fn(static_cast<T*>(p));
            assert(version == structureVersion_ && "ForEach callback changed the scene");
        }
    }
    // Objects, components or active states changed: cached queries are stale.
    void StructureChanged() { ++structureVersion_; }
    // A parent or a component's enabled flag changed: what was gathered by walking a tree is stale
    // (so is it after any change StructureChanged covers).
    void TreeChanged() { ++treeChanges_; }
    unsigned long treeVersion() const { return structureVersion_ + treeChanges_; }
    // Live components that override OnBecameVisible or OnBecameInvisible.
    long visibilityListeners() const;
    // Counts components that hear visibility coming and going.
    std::uint64_t visibilityListenerChanges() const;
    // Changes whenever the active components of type T (what ForEach<T> visits) change.
    template <class T>
    std::uint64_t ActiveVersion() const {
        Query<T>(false);
        return queries_[TypeSlot<T>()]->activeVersion;
    }
    // While it holds, FindAll and ForEach see the same components in the same order.
    unsigned long structureVersion() const { return structureVersion_; }

    // Templates.
    TemplateRegistry& templates() { return templates_; }
    // nullptr, with a log line, when no template has that path.
    GameObject* Instantiate(const std::string& path, Vec3 position, float rotation = 0, Transform* parent = nullptr);
    // Under parent at the template's own local position.
    GameObject* Instantiate(const std::string& path, Transform* parent);

    // While a build scope is open, new components wait with their creation hooks until the whole
    // tree is built and its fields are set.
    class BuildScope {
      public:
        explicit BuildScope(Engine& e);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Engine& e_;
    };

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    TimerScheduler& timers() { return timers_; }
    RoutineScheduler& routines() { return routines_; }

    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systems_.push_back(std::move(s));
        systemSlots_.clear();
        return raw;
    }
    // The first system of the type; the answer is kept until a system is added.
    template <class T>
    T* GetSystem() const {
        const size_t slot = TypeSlot<T>();
        if (slot < systemSlots_.size() && systemSlots_[slot].second) return static_cast<T*>(systemSlots_[slot].first);
        T* found = nullptr;
        for (auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1);
        systemSlots_[slot] = {found, true};
        return found;
    }

    // Services the platform provides (store, clock, adverts, ...), one per type.
    template <class T>
    void SetService(std::shared_ptr<T> service) {
        for (auto& [type, held] : services_)
            if (type == &typeid(T)) {
                held = std::move(service);
                return;
            }
        services_.emplace_back(&typeid(T), std::move(service));
    }
    template <class T>
    T* GetService() const {
        for (const auto& [type, held] : services_)
            if (type == &typeid(T)) return static_cast<T*>(held.get());
        return nullptr;
    }

    size_t ObjectCount() const;

  private:
    friend class GameObject;
    friend class Component;
    // The bookkeeping: component lists, type lists, creation, start and destroy queues, scenes to
    // build. Defined in EngineInternals.h, which only the engine's own sources include.
    struct Internals;

    static size_t NextTypeSlot();
    template <class T>
    static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }
    // Whether a component is a T, and the pointer offset of the cast if so.
    using CastTest = std::pair<bool, std::ptrdiff_t> (*)(Component*);
    template <class T>
    static std::pair<bool, std::ptrdiff_t> CastTo(Component* c) {
        T* t = dynamic_cast<T*>(c);
        if (!t) return {false, 0};
        return {true, reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c)};
    }
    template <class T>
    const std::vector<void*>& Query(bool includeInactive) const {
        const size_t slot = TypeSlot<T>();
        const ComponentQuery* query = slot < queries_.size() ? queries_[slot] : nullptr;
        if (!query || query->stale) query = &Requery(slot, &CastTo<T>);
        return includeInactive ? query->all : query->active;
    }
    // Makes the type's list on its first query, brings a stale answer up to date.
    const ComponentQuery& Requery(size_t slot, CastTest test) const;

    // For GameObject and Component.
    void Register(Component& c);
    void RequestCreation(Component& c);
    // A component's membership of an answer may have changed (activity, queued destruction).
    static void TouchLists(Component& c);
    void TouchLists(GameObject& o);

    GameObject* Build(const std::string& path, Transform* parent, const std::function<void(GameObject&)>& place);
    void Unregister(Component& c);
    void FlushCreation();
    void RunCreation(Component& c);
    void StartPending();
    void ProcessDestroys();
    void ProcessSceneLoad();
    void ReplaceScene(const std::string& name);
    void DestroyNow(GameObject* object);
    void SweepDeadObjects();
    void TearDown(Scene& scene);
    void ForEachComponent(const std::function<void(Component&)>& fn);

    Time time_;
    std::uint64_t seed_;
    Random random_;
    Screen screen_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    TemplateRegistry templates_;
    TimerScheduler timers_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    // GetSystem's answers by type slot, as T* and whether known.
    mutable std::vector<std::pair<void*, bool>> systemSlots_;
    // A dozen or so, looked up many times a frame: a short list searched by the address of the
    // type's type_info (one per class in this statically linked program) beats a map ordered by
    // comparing type names.
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> services_;
    // By type slot: each type's answer, owned by its list in the internals; nullptr until asked.
    mutable std::vector<ComponentQuery*> queries_;
    unsigned long structureVersion_ = 0;
    unsigned long treeChanges_ = 0;
    bool quitRequested_ = false;
    // Last, so it goes first: the destructor has torn the scenes down by then.
    std::unique_ptr<Internals> in_;
};

}  // namespace engine
