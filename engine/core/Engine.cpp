#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <iterator>
#include <unordered_set>

#include "engine/core/EngineInternals.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;

void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (Transform* child : o->transform().children()) CollectSubtree(&child->gameObject(), out);
}
}  // namespace

Engine::Engine(std::uint64_t seed) : seed_(seed), random_(seed), in_(std::make_unique<Internals>(*this)) {
    activeScene_ = std::make_unique<Scene>(*this, "");
    persistentScene_ = std::make_unique<Scene>(*this, "KeepAcrossLoads");
    gCurrent = this;
}

Engine::~Engine() {
    // Objects go first, while the schedulers and systems they talk to still exist.
    TearDown(*activeScene_);
    TearDown(*persistentScene_);
    systemSlots_.clear();
    systems_.clear();
    systemSlots_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
    assert(gCurrent && "no engine exists");
    return *gCurrent;
}

Engine* Engine::CurrentOrNull() { return gCurrent; }

// One frame. The order is fixed so that every component can rely on it:
//  1. input: joystick and UI callbacks see this frame's presses before anything moves;
//  2. physics: transforms moved last frame are pushed into the world, it steps, and the trigger
//     contacts it found are delivered after the step (never inside it), so handlers may create
//     and destroy colliders freely;
//  3. Start for components created since the last frame, so their first Update sees them set up;
//  4. Update of every active component, in creation order;
//  5. named timers that are due, then timed routines whose wait is over: both see the state the
//     frame's updates left;
//  6. tweens and skeletal animations advance and fire their completions;
//  7. LateUpdate (the camera follows what everything else moved);
//  8. queued destroys, then a queued scene load: nothing is freed while a hook may still hold it;
//  9. drawing of the final state.
// Steps 2, 5 and 6 use scaled time.
void Engine::Tick(float dt) {
    if (dt < 0) dt = 0;
    in_->inFrame = true;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    ++time_.frameCount;

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Input(*this);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Physics(*this, time_.deltaTime);

    StartPending();

    Internals::RunPhase(in_->updaters, &Component::Update);

    timers_.Update(time_.time);
    routines_.Update(time_.time);

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Animate(*this, time_.deltaTime);

    Internals::RunPhase(in_->lateUpdaters, &Component::LateUpdate);

    ProcessDestroys();
    ProcessSceneLoad();

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render(*this);
    in_->inFrame = false;
}

void Engine::StartPending() {
    // Those still waiting (inactive or disabled, often many in pooled or hidden objects) are packed
    // to the front in place, moved rather than copied: no allocation and no reference counting for
    // them each frame.
    auto& waiting = in_->pendingStart;
    auto pending = std::move(waiting);
    waiting.clear();
    size_t kept = 0;
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i].Get();
        if (!c || c->started_) continue;
        if (!c->IsActiveAndEnabled()) {
            if (kept != i) pending[kept] = std::move(pending[i]);
            ++kept;
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(kept), pending.end());
    // Components that were created during these Starts were appended meanwhile.
    pending.insert(pending.end(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
    waiting = std::move(pending);
}

size_t Engine::NextTypeSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

std::uint64_t Engine::Internals::OrderKey(const Component& c) const {
    const GameObject& o = *c.owner_;
    std::uint64_t persistent = &o.scene() == engine.persistentScene_.get() ? 1 : 0;
    return (persistent << 63) | ((o.order_ & 0x7fffffffu) << 32) | c.serial_;
}

ComponentClassLists& Engine::Internals::ClassOf(Component& c) {
    ComponentClassLists& cls = classes[&typeid(c)];
    if (cls.generation != listGeneration) {
        for (auto& list : typeLists) {
            if (!list) continue;
            auto [known, fresh] = list->casts.try_emplace(&typeid(c));
            if (!fresh) continue;
            known->second = list->test(&c);
            if (known->second.first) cls.lists.emplace_back(list.get(), known->second.second);
        }
        cls.generation = listGeneration;
    }
    return cls;
}

const ComponentQuery& Engine::Requery(size_t slot, CastTest test) const {
    auto& lists = in_->typeLists;
    if (slot >= lists.size()) {
        lists.resize(slot + 1);
        queries_.resize(slot + 1, nullptr);
    }
    auto& list = lists[slot];
    if (!list) {
        list = in_->NewTypeList(test);
        queries_[slot] = list.get();
    }
    if (list->stale) in_->Refresh(*list);
    return *list;
}

std::unique_ptr<ComponentTypeList> Engine::Internals::NewTypeList(CastTest test) {
    auto list = std::make_unique<ComponentTypeList>();
    list->test = test;
    ++listGeneration;
    // Whether a class casts to the type is asked once; most do not, and a failed dynamic_cast is
    // slow.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (!c) continue;
        auto [known, fresh] = list->casts.try_emplace(&typeid(*c));
        if (fresh) {
            known->second = test(c);
            if (known->second.first) c->classLists_->lists.emplace_back(list.get(), known->second.second);
        }
        if (known->second.first)
            list->items.push_back({OrderKey(*c), c, reinterpret_cast<char*>(c) + known->second.second});
    }
    list->unsorted = true;
    return list;
}

void Engine::Internals::Refresh(ComponentTypeList& list) const {
    if (list.holes) {
        std::erase_if(list.items, [](const ComponentTypeList::Item& i) { return !i.component; });
        list.holes = 0;
    }
    if (list.unsorted) {
        std::sort(list.items.begin(), list.items.end(), [](auto& a, auto& b) { return a.key < b.key; });
        list.unsorted = false;
    }
    list.previous.swap(list.active);
    list.active.clear();
    list.all.clear();
    for (auto& item : list.items) {
        const Component* c = item.component;
        if (c->destroyQueued_ || c->owner_->destroyQueued_) continue;
        list.all.push_back(item.cast);
        if (c->owner_->activeInHierarchy_) list.active.push_back(item.cast);
    }
    if (list.active != list.previous) ++list.activeVersion;
    list.stale = false;
}

void Engine::Internals::AddToLists(Component& c) {
    ComponentClassLists& cls = ClassOf(c);
    c.classLists_ = &cls;
    if (cls.lists.empty()) return;
    const std::uint64_t key = OrderKey(c);
    for (auto& [list, offset] : cls.lists) {
        if (!list->items.empty() && key < list->items.back().key) list->unsorted = true;
        list->items.push_back({key, &c, reinterpret_cast<char*>(&c) + offset});
        list->stale = true;
    }
}

void Engine::Internals::RemoveFromLists(Component& c) {
    if (!c.classLists_) return;
    const std::uint64_t key = OrderKey(c);
    for (auto& [list, offset] : c.classLists_->lists) {
        auto& items = list->items;
        auto it = items.end();
        if (!list->unsorted) {
            it = std::lower_bound(items.begin(), items.end(), key, [](auto& i, std::uint64_t k) { return i.key < k; });
            if (it != items.end() && it->component != &c) it = items.end();
        }
        // Out of order, or a key that moved: the place is looked for from the newest end.
        if (it == items.end())
            for (auto r = items.rbegin(); r != items.rend(); ++r)
                if (r->component == &c) {
                    it = std::prev(r.base());
                    break;
                }
        if (it == items.end()) continue;
        it->component = nullptr;
        ++list->holes;
        list->stale = true;
    }
}

void Engine::TouchLists(Component& c) {
    if (!c.classLists_) return;
    for (auto& entry : c.classLists_->lists) entry.first->stale = true;
}

void Engine::TouchLists(GameObject& o) {
    for (auto& c : o.components_) TouchLists(*c);
}

void Engine::Internals::RunPhase(const ComponentList& list, void (Component::*hook)()) {
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed each time: a hook may add components, and the list may move.
        Component* c = list[i];
        if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) (c->*hook)();
    }
}

void Engine::RegisterScene(const std::string& name, std::function<void(Engine&)> build) {
    in_->sceneBuilders[name] = std::move(build);
}

bool Engine::HasScene(const std::string& name) const { return in_->sceneBuilders.count(name) > 0; }

void Engine::LoadScene(const std::string& name) { in_->pendingScene = name; }

void Engine::LoadSceneNow(const std::string& name) {
    assert(!in_->inFrame && "LoadSceneNow inside a frame: use LoadScene");
    if (in_->inFrame) {
        Log::Error("LoadSceneNow(\"" + name + "\") inside a frame refused: LoadScene queues it to the frame's end");
        return;
    }
    ReplaceScene(name);
}

void Engine::ReplaceScene(const std::string& name) {
    auto it = in_->sceneBuilders.find(name);
    if (it == in_->sceneBuilders.end()) {
        Log::Error("no scene named \"" + name + "\"");
        return;
    }
    TearDown(*activeScene_);
    activeScene_ = std::make_unique<Scene>(*this, name);
    BuildScope scope(*this);
    it->second(*this);
}

void Engine::ProcessSceneLoad() {
    auto& pending = in_->pendingScene;
    if (pending.empty()) return;
    std::string name = std::move(pending);
    pending.clear();
    ReplaceScene(name);
}

GameObject* Engine::CreateObject(const std::string& name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : *activeScene_;
    scene.objects_.push_back(std::make_unique<GameObject>(scene, name));
    StructureChanged();
    GameObject* o = scene.objects_.back().get();
    o->order_ = ++in_->nextObjectOrder;
    if (parent) o->transform().SetParent(parent, false);
    return o;
}

GameObject* Engine::Instantiate(const std::string& path, Vec3 position, float rotation, Transform* parent) {
    return Build(path, parent, [&](GameObject& root) {
        root.transform().SetPosition(position);
        root.transform().SetRotation(rotation);
    });
}

GameObject* Engine::Instantiate(const std::string& path, Transform* parent) {
    return Build(path, parent, [](GameObject&) {});
}

GameObject* Engine::Build(const std::string& path, Transform* parent, const std::function<void(GameObject&)>& place) {
    auto build = templates_.Find(path);
    if (!build) {
        Log::Error("no template registered at \"" + path + "\"");
        return nullptr;
    }
    BuildScope scope(*this);
    auto slash = path.find_last_of('/');
    GameObject* root = CreateObject(slash == std::string::npos ? path : path.substr(slash + 1), parent);
    place(*root);
    (*build)(*root);
    return root;
}

void Engine::Register(Component& c) {
    Internals& in = *in_;
    c.serial_ = in.nextComponentSerial++;
    in.components.Add(c);
    in.AddToLists(c);
    // Most components have no per-frame hook; the frame's loops never visit those.
    if (!c.noUpdate_) in.updaters.Add(c);
    if (!c.noLateUpdate_) in.lateUpdaters.Add(c);
    if (c.hearsVisibility_) {
        ++in.visibilityListeners;
        ++in.visibilityListenerChanges;
    }
}

void Engine::Unregister(Component& c) {
    Internals& in = *in_;
    if (c.creationIndex_ < in.components.size() && in.components[c.creationIndex_] == &c) {
        in.RemoveFromLists(c);
        in.components.Remove(c);
        if (!c.noUpdate_) in.updaters.Remove(c);
        if (!c.noLateUpdate_) in.lateUpdaters.Remove(c);
        if (c.hearsVisibility_) {
            --in.visibilityListeners;
            ++in.visibilityListenerChanges;
            --c.owner_->visibilityListeners_;
        }
    }
    timers_.CancelAll(c);
    routines_.StopAll(c);
}

void Engine::RequestCreation(Component& c) {
    if (in_->buildDepth > 0)
        in_->pendingCreation.emplace_back(&c);
    else
        RunCreation(c);
}

void Engine::FlushCreation() {
    // Creation hooks may create more objects; those run in this same pass.
    auto& pending = in_->pendingCreation;
    for (size_t i = 0; i < pending.size(); ++i) {
        Handle<Component> h = pending[i];
        if (Component* c = h.Get()) RunCreation(*c);
    }
    pending.clear();
}

void Engine::RunCreation(Component& c) {
    if (c.created_ || c.destroyQueued_) return;
    // An object deactivated meanwhile creates its components when it is next activated.
    if (!c.owner_->activeInHierarchy_) return;
    c.created_ = true;
    Handle<Component> h(&c);
    c.OnCreate();
    if (!h.Get() || c.destroyQueued_) return;
    if (c.enabled_ && c.owner_->activeInHierarchy_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
    in_->pendingStart.push_back(h);
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyQueued_) return;
    if (delay > 0) {
        in_->delayedDestroys.emplace_back(time_.time + delay, Handle<GameObject>(object));
        return;
    }
    object->destroyQueued_ = true;
    TouchLists(*object);
    StructureChanged();
    in_->destroyQueue.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    TouchLists(*component);
    StructureChanged();
    in_->componentDestroyQueue.emplace_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object) return;
    DestroyNow(object);
    SweepDeadObjects();
}

void Engine::ProcessDestroys() {
    Internals& in = *in_;
    auto& delayed = in.delayedDestroys;
    for (auto& [due, h] : delayed)
        if (due <= time_.time) Destroy(h.Get());
    delayed.erase(std::remove_if(delayed.begin(), delayed.end(),
                                 [&](auto& d) { return d.first <= time_.time || !d.second.Get(); }),
                  delayed.end());

    // OnDestroy hooks may destroy more; keep going until the queues are empty.
    while (!in.destroyQueue.empty() || !in.componentDestroyQueue.empty()) {
        auto components = std::move(in.componentDestroyQueue);
        in.componentDestroyQueue.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c) continue;
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            if (c->created_) c->OnDestroy();
            Unregister(*c);
            auto& list = c->owner_->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
        }
        auto objects = std::move(in.destroyQueue);
        in.destroyQueue.clear();
        for (auto& h : objects)
            if (GameObject* o = h.Get()) DestroyNow(o);
        SweepDeadObjects();
    }

    in.components.PackIfSparse();
    in.updaters.PackIfSparse();
    in.lateUpdaters.PackIfSparse();
}

void Engine::DestroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        o->destroyQueued_ = true;
        TouchLists(*o);
    }
    StructureChanged();
    if (object->activeInHierarchy_) object->SetActiveInHierarchy(false);
    // Children first, so a parent's OnDestroy still finds itself whole.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            c->destroyQueued_ = true;
            if (c->created_) c->OnDestroy();
        }
        for (auto& c : o->components_) Unregister(*c);
    }
    object->transform().DetachFromParent();
    for (GameObject* o : subtree) o->dead_ = true;
}

void Engine::SweepDeadObjects() {
    StructureChanged();
    for (Scene* s : {activeScene_.get(), persistentScene_.get()}) {
        auto& objs = s->objects_;
        // Freed in one pass so that no object is freed while another still points at it.
        std::vector<std::unique_ptr<GameObject>> dead;
        auto mid = std::stable_partition(objs.begin(), objs.end(), [](auto& o) { return !o->dead_; });
        std::move(mid, objs.end(), std::back_inserter(dead));
        objs.erase(mid, objs.end());
        dead.clear();
    }
}

void Engine::TearDown(Scene& scene) {
    for (auto& s : systems_) s->SceneUnloading(*this, scene);
    std::vector<Handle<GameObject>> roots;
    for (auto& o : scene.objects_)
        if (!o->transform().parent()) roots.emplace_back(o.get());
    for (auto& h : roots)
        if (GameObject* o = h.Get(); o && !o->dead_) DestroyNow(o);
    SweepDeadObjects();
    auto& pending = in_->pendingCreation;
    pending.erase(std::remove_if(pending.begin(), pending.end(), [](auto& h) { return !h.Get(); }), pending.end());
}

void Engine::KeepAcrossLoads(GameObject* object) {
    if (!object) return;
    if (object->transform().parent()) object->transform().SetParent(nullptr, true);
    Scene& from = object->scene();
    if (&from == persistentScene_.get()) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    auto& src = from.objects_;
    auto mid = src.end();
    if (subtree.size() == 1) {
        // A lone object (every one-shot sound is one) was most likely made just now, at the end: a
        // search from there, not a hash look-up for every object of a large scene.
        auto it = std::find_if(src.rbegin(), src.rend(), [object](auto& o) { return o.get() == object; });
        if (it != src.rend()) mid = std::rotate(std::prev(it.base()), it.base(), src.end());
    } else {
        std::unordered_set<GameObject*> moving(subtree.begin(), subtree.end());
        mid = std::stable_partition(src.begin(), src.end(), [&](auto& o) { return !moving.count(o.get()); });
    }
    for (auto it = mid; it != src.end(); ++it) {
        GameObject& o = **it;
        // Out of the type lists under the old key, back in under the new one at the persistent
        // scene's end.
        for (auto& c : o.components_) in_->RemoveFromLists(*c);
        o.scene_ = persistentScene_.get();
        o.order_ = ++in_->nextObjectOrder;
        for (auto& c : o.components_)
            for (auto& [list, offset] : c->classLists_->lists) {
                list->items.push_back({in_->OrderKey(*c), c.get(), reinterpret_cast<char*>(c.get()) + offset});
                list->unsorted = list->stale = true;
            }
        persistentScene_->objects_.push_back(std::move(*it));
    }
    src.erase(mid, src.end());
    StructureChanged();
}

void Engine::ForEachComponent(const std::function<void(Component&)>& fn) {
    const ComponentList& components = in_->components;
    size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c && c->created_ && c->owner_->activeInHierarchy_ && !c->destroyQueued_) fn(*c);
    }
}

void Engine::SendApplicationPause(bool paused) {
    ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ApplicationPause(*this, paused);
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ApplicationFocus(*this, focused);
}

void Engine::SendApplicationQuit() {
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
}

bool Engine::inFrame() const { return in_->inFrame; }

long Engine::visibilityListeners() const { return in_->visibilityListeners; }

std::uint64_t Engine::visibilityListenerChanges() const { return in_->visibilityListenerChanges; }

Engine::BuildScope::BuildScope(Engine& e) : e_(e) { ++e_.in_->buildDepth; }

Engine::BuildScope::~BuildScope() {
    if (--e_.in_->buildDepth == 0) e_.FlushCreation();
}

size_t Engine::ObjectCount() const { return activeScene_->objects().size() + persistentScene_->objects().size(); }

}  // namespace engine
