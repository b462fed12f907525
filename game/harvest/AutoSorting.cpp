#include "game/harvest/AutoSorting.h"

#include "engine/core/Transform.h"

namespace game {

void AutoSorting::Start() {
    Sort();
    if (still) SetEnabled(false);
}

void AutoSorting::Update() { Sort(); }

void AutoSorting::Sort() {
    engine::Vec3 p = transform().position();
    float z = DepthAt(p.y + feet);
    // Writing an unchanged position would still mark the transform as moved.
    if (p.z != z) transform().SetPosition({p.x, p.y, z});
}

}  // namespace game
