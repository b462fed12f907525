#include "game/harvest/AutoSorting.h"

#include "engine/core/Transform.h"

namespace game {

void AutoSorting::Update() {
    engine::Vec3 p = transform().position();
    transform().SetPosition({p.x, p.y, p.y / 100.0f});
}

}  // namespace game
