#include "game/harvest/AutoSorting.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void AutoSorting::Start() {
    Sort();
    // Sorted for good: gone, rather than disabled, it leaves the frame's update list, which a large
    // field's thousands of crops would otherwise fill with entries passed over every frame.
    if (still) engine().Destroy(this);
}

void AutoSorting::Update() { Sort(); }

void AutoSorting::Sort() {
    engine::Vec3 p = transform().position();
    float z = DepthAt(p.y + feet);
    // Writing an unchanged position would still mark the transform as moved.
    if (p.z != z) transform().SetPosition({p.x, p.y, z});
}

}  // namespace game
