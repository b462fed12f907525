/*
 * Forwards each query to the current engine's PhysicsWorld and gives an empty result when there is
 * none.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
// Null without a current engine and also when that engine has no physics world. Unlike
// PhysicsWorld::Of it does not add one, so a query never creates a world.
PhysicsWorld* CurrentWorld() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetSystem<PhysicsWorld>() : nullptr;
}
}  // namespace

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 centre, float radius, unsigned layerMask) {
    PhysicsWorld* w = CurrentWorld();
    return w ? w->OverlapCircleAll(centre, radius, layerMask) : std::vector<Collider*>{};
}

void Physics::KeepOverlapping(std::vector<Handle<Collider>>& colliders, Vec2 centre, float radius, unsigned layerMask) {
    if (PhysicsWorld* w = CurrentWorld())
        w->KeepOverlapping(colliders, centre, radius, layerMask);
    else
        colliders.clear();
}

std::optional<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    PhysicsWorld* w = CurrentWorld();
    return w ? w->Raycast(origin, direction, distance, layerMask) : std::nullopt;
}

}  // namespace engine
