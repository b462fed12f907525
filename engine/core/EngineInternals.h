#pragma once

// The engine's bookkeeping behind Engine.h: which components live, which have per-frame hooks,
// the kept answers of type queries, and what waits to be created, started, destroyed or loaded.
// Only the engine's own sources include this.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace engine {

// The live components of one queried type, kept up to date as components come and go, in scene
// and creation order: items are tagged with an order key (the scene, the object's place in it,
// the component's creation) and sorted by it only when one came in out of order. The answers
// (active objects only, or all) are rebuilt from the items only after one of them changed.
struct ComponentTypeList : ComponentQuery {
    struct Item {
        std::uint64_t key = 0;
        Component* component = nullptr;  // nullptr once it left
        void* cast = nullptr;            // the component as T*
    };
    std::vector<Item> items;
    size_t holes = 0;
    bool unsorted = false;
    // The refresh's scratch: the answer before it.
    std::vector<void*> previous;
    // By a component's own class: whether it casts to the type, and the pointer offset if so.
    std::unordered_map<const std::type_info*, std::pair<bool, std::ptrdiff_t>> casts;
    std::pair<bool, std::ptrdiff_t> (*test)(Component*) = nullptr;
};

// The queried types a component class belongs to, with the offset of the cast to each.
struct ComponentClassLists {
    std::vector<std::pair<ComponentTypeList*, std::ptrdiff_t>> lists;
    // The number of type lists made when this class was last matched against all of them.
    size_t generation = 0;
};

struct Engine::Internals {
    explicit Internals(Engine& e) : engine(e) {}

    std::uint64_t OrderKey(const Component& c) const;
    ComponentClassLists& ClassOf(Component& c);
    std::unique_ptr<ComponentTypeList> NewTypeList(CastTest test);
    void Refresh(ComponentTypeList& list) const;
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    // The hook of every started, enabled, active component in the list.
    static void RunPhase(const ComponentList& list, void (Component::*hook)());

    Engine& engine;
    std::map<std::string, std::function<void(Engine&)>> sceneBuilders;
    std::string pendingScene;

    // By type slot; made on a type's first query, then kept up to date. Engine::queries_ points
    // at each one's answer.
    std::vector<std::unique_ptr<ComponentTypeList>> typeLists;
    // Node-based, so a component may keep a pointer to its class's entry.
    std::unordered_map<const std::type_info*, ComponentClassLists> classes;
    // Type lists made so far; a class matched against fewer is matched against the rest.
    size_t listGeneration = 0;
    std::uint64_t nextObjectOrder = 0;
    std::uint32_t nextComponentSerial = 0;

    // Every live component in creation order, and those whose class has an Update or a LateUpdate.
    ComponentList components{&Component::creationIndex_};
    ComponentList updaters{&Component::updateIndex_};
    ComponentList lateUpdaters{&Component::lateUpdateIndex_};
    long visibilityListeners = 0;
    std::uint64_t visibilityListenerChanges = 0;

    std::vector<Handle<Component>> pendingCreation;
    std::vector<Handle<Component>> pendingStart;
    std::vector<Handle<GameObject>> destroyQueue;
    std::vector<std::pair<double, Handle<GameObject>>> delayedDestroys;
    std::vector<Handle<Component>> componentDestroyQueue;
    int buildDepth = 0;
    bool inFrame = false;
};

}  // namespace engine
