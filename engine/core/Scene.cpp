/*
 * Looks objects up by name in list order, passing over those already queued for destruction.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name() == name && !o->IsDestroyQueued()) return o.get();
    return nullptr;
}

}  // namespace engine
