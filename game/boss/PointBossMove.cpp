/*
 * Takes the lane's children 0 and 2 as markers, if they exist.
 */
#include "game/boss/PointBossMove.h"

namespace game {

void PointBossMove::OnCreate() {
    engine::Transform& t = transform();
    if (t.childCount() > 0) pointStart = t.GetChild(0);
    if (t.childCount() > 2) pointEnd = t.GetChild(2);
}

}  // namespace game
