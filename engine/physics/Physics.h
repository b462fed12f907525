#pragma once

// Physics queries against the current engine's world, for game code that has no engine at hand.
// Before any collider exists they find nothing.

#include <optional>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics {
  public:
    static std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius,
                                                   unsigned layerMask = PhysicsWorld::kAllLayers);
    // Without a world nothing overlaps: the list is emptied.
    static void KeepOverlapping(std::vector<Handle<Collider>>& colliders, Vec2 centre, float radius,
                                unsigned layerMask = PhysicsWorld::kAllLayers);
    static std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                             unsigned layerMask = PhysicsWorld::kAllLayers);
};

}  // namespace engine
