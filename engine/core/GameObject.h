#pragma once

// An object in a scene: a name, a tag, a physics layer, an active flag, a transform and an ordered
// list of components that it owns.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Tracked {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayer(const std::string& layerName);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->noUpdate_ = !ComponentHooks<T>::update;
        raw->noLateUpdate_ = !ComponentHooks<T>::lateUpdate;
        raw->hearsVisibility_ = ComponentHooks<T>::visibility;
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get()); t && !c->destroyQueued_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get()); t && !c->destroyQueued_) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool IsDestroyQueued() const { return destroyQueued_; }

    // Dispatch of engine events to every component of this object.
    void SendTriggerEnter(Collider& other);
    void SendBecameVisible(bool visible);
    // Whether a component here overrides OnBecameVisible or OnBecameInvisible; only such objects
    // have their drawables watched.
    bool HearsVisibility() const { return visibilityListeners_ > 0; }

  private:
    // Nothing derives from a final class, so comparing the exact type answers as dynamic_cast would,
    // for a fraction of its cost on lookups made every frame. The game is one statically linked
    // program, where the linker keeps one type_info per class: comparing their addresses spares the
    // name comparison type_info's == falls back on for every component that is not the one sought.
    template <class T>
    static T* Cast(Component* c) {
        if constexpr (std::is_final_v<T>)
            return &typeid(*c) == &typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }

    friend class Engine;
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    void SetActiveInHierarchy(bool active);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool dead_ = false;  // torn down, freed by the next sweep
    int visibilityListeners_ = 0;
    // Place in its scene's object list, for ordering queries.
    std::uint64_t order_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
