/*
 * Multiplies local matrices up the parent chain, so a point passes through its own object's
 * transform first and the root's last.
 */
#include "engine/render/Affine2.h"

#include "engine/core/Transform.h"

namespace engine {

Affine2 WorldMatrix(const Transform& t) {
    Vec3 p = t.localPosition(), s = t.localScale();
    Affine2 local = Affine2::Trs(p.xy(), t.localRotation(), {s.x, s.y});
    return t.parent() ? WorldMatrix(*t.parent()) * local : local;
}

}  // namespace engine
