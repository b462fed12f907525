#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
PhysicsWorld* CurrentWorld() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetSystem<PhysicsWorld>() : nullptr;
}
}  // namespace

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 centre, float radius, unsigned layerMask) {
    PhysicsWorld* w = CurrentWorld();
    return w ? w->OverlapCircleAll(centre, radius, layerMask) : std::vector<Collider*>{};
}

std::optional<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    PhysicsWorld* w = CurrentWorld();
    return w ? w->Raycast(origin, direction, distance, layerMask) : std::nullopt;
}

}  // namespace engine
