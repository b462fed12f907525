/*
 * Turns changes of an object's activity, and events sent to it, into calls on its components. An
 * object is active in the hierarchy only while its own flag is set and its parent is active there,
 * so a change to either is worked out again here and passed down the tree. Component hooks may
 * change the object while it is being walked, so the loops re-check state or go through handles.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"

namespace engine {

// The Tracked base is built before the members, so token_ already exists when transform_ receives
// it.
GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this, token_) {}

// Children and components are freed by their scene together with this object; nothing here
// touches the hierarchy, which may already be half gone.
GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    transform_.NotifyListeners();
}

void GameObject::SetLayer(const std::string& layerName) {
    // The lookup registers an unknown name; only a full layer table gives -1, and the object then
    // keeps its layer.
    int l = Layers::NameToLayer(layerName);
    if (l >= 0) SetLayer(l);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
    Transform* p = transform_.parent();
    bool should = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (should != activeInHierarchy_) SetActiveInHierarchy(should);
}

void GameObject::SetActiveInHierarchy(bool active) {
    activeInHierarchy_ = active;
    Engine& e = engine();
    // Queries are marked stale before any hook runs, so a hook that searches the scene sees the
    // new state.
    e.TouchLists(*this);
    e.StructureChanged();
    // Index loop: a hook may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyQueued_) continue;
        if (active) {
            if (!c->created_)
                e.RequestCreation(*c);
            else if (c->enabled_ && !c->enabledCalled_) {
                // Set before the hook, so that if OnEnable deactivates the object, the nested call
                // still pairs it with OnDisable.
                c->enabledCalled_ = true;
                c->OnEnable();
            }
        } else {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            e.routines().StopAll(*c);
        }
        if (activeInHierarchy_ != active) return;  // a hook flipped the object again
    }
    auto children = transform_.children();
    for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    if (raw->hearsVisibility_) ++visibilityListeners_;
    components_.push_back(std::move(c));
    Engine& e = engine();
    e.StructureChanged();
    e.Register(*raw);
    // Components of an inactive object wait for SetActiveInHierarchy, which requests creation for
    // those not yet created.
    if (activeInHierarchy_) e.RequestCreation(*raw);
}

void GameObject::SendTriggerEnter(Collider& other) {
    if (!activeInHierarchy_) return;
    // Handles are gathered first because a hook may add or destroy components; destroyed ones then
    // read empty and are skipped.
    std::vector<Handle<Component>> targets;
    for (auto& c : components_)
        if (c->created_ && !c->destroyQueued_) targets.emplace_back(c.get());
    for (auto& h : targets)
        if (auto* c = h.Get()) c->OnTriggerEnter(other);
}

// Has no activity test, so an inactive object can still be told that it became invisible.
void GameObject::SendBecameVisible(bool visible) {
    std::vector<Handle<Component>> targets;
    for (auto& c : components_)
        if (c->created_ && !c->destroyQueued_) targets.emplace_back(c.get());
    for (auto& h : targets)
        if (auto* c = h.Get()) visible ? c->OnBecameVisible() : c->OnBecameInvisible();
}

}  // namespace engine
