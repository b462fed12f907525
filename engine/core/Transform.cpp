/*
 * Composes local position, z rotation and scale along the parent chain to convert between local
 * and world space. Point, rotation and scale queries walk the parents at every call, while
 * WorldMatrix keeps its result until worldDirty_ is set. The local setters store a value, raise
 * version_ and mark the subtree dirty, which is also when listeners are told; the world setters
 * convert their argument and go through the local ones. SetParent changes both ends of the link
 * and can rewrite the local values to hold the world placement.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Most objects are not turned, and cos 0 and sin 0 are exactly 1 and 0: the calls are spared.
void CosSin(float degrees, float& c, float& s) {
    // Leaves c and s untouched, so callers must set them to 1 and 0 beforehand.
    if (degrees == 0) return;
    const float rad = degrees * kDegToRad;
    c = std::cos(rad);
    s = std::sin(rad);
}
}  // namespace

Transform::Transform(GameObject& owner, std::shared_ptr<LifeToken> token) : Tracked(std::move(token)), owner_(owner) {}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++version_;
    MarkWorldDirty();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    ++version_;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(float zDegrees) {
    localEuler_.z = zDegrees;
    ++version_;
    MarkWorldDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    ++version_;
    MarkWorldDirty();
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    // Each level scales, then turns, then moves, and hands the result to its parent. With scale 2,
    // a turn of 90 degrees and position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2),
    // then (10, 2).
    const Transform* t = this;
    while (t) {
        float c = 1, s = 0;
        CosSin(t->localEuler_.z, c, s);
        float sx = p.x * t->localScale_.x, sy = p.y * t->localScale_.y;
        p = {c * sx - s * sy + t->localPosition_.x, s * sx + c * sy + t->localPosition_.y,
             p.z * t->localScale_.z + t->localPosition_.z};
        t = t->parent_;
    }
    return p;
}

float Transform::worldZ() const {
    float z = 0;
    // Each parent's z scale applies to the sum gathered below it: a local z of 3 under a parent at
    // z 10 with z scale 2 gives 3 * 2 + 10 = 16.
    for (const Transform* t = this; t; t = t->parent_) z = z * t->localScale_.z + t->localPosition_.z;
    return z;
}

void Transform::MarkWorldDirty() {
    if (worldDirty_) return;
    // Set before the listeners are told, so one that asks for WorldMatrix at once gets a
    // recomputed map and not the stale one.
    worldDirty_ = true;
    NotifyListeners();
    for (Transform* child : children_) child->MarkWorldDirty();
}

void Transform::AddListener(TransformListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void Transform::RemoveListener(TransformListener* listener) { std::erase(listeners_, listener); }

void Transform::NotifyListeners() {
    // A listener may leave while it is told.
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->TransformChanged();
}

const Affine2& Transform::WorldMatrix() const {
    if (worldDirty_) {
        Affine2 local = Affine2::Trs(localPosition_.xy(), localEuler_.z, {localScale_.x, localScale_.y});
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        ++worldStamp_;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint from the root down, in reverse order: move back, turn back, then
    // divide by the scale. An axis with scale 0 has no inverse and yields 0.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = p - localPosition_;
    float c = 1, s = 0;
    CosSin(-localEuler_.z, c, s);
    Vec3 r{c * p.x - s * p.y, s * p.x + c * p.y, p.z};
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parent_) r += t->localEuler_.z;
    return r;
}

// Rotations add up along the chain, so under a parent turned by 30 degrees a world rotation of 90
// is stored as 60.
void Transform::SetRotation(float zDegrees) { SetLocalRotation(zDegrees - (parent_ ? parent_->rotation() : 0.0f)); }

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_)
        s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
    return s;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
    MarkWorldDirty();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A parent cycle would make every world query loop forever.
    if (newParent && newParent->IsChildOf(this)) {
        assert(false && "SetParent would create a cycle");
        return;
    }
    // Read while the old parent is still linked, since all three depend on the parent chain.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 3 under a parent scale of 2 becomes 1.5 locally. Where the parent's
        // scale is 0 no local value can restore the world scale, so the world value itself is
        // stored instead of dividing by zero.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        localEuler_.z = worldRot - (parent_ ? parent_->rotation() : 0.0f);
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    }
    ++version_;
    owner_.engine().TreeChanged();
    // Marked again because the detach came before the new link, and a listener told at that time
    // may already have had the world map recomputed.
    MarkWorldDirty();
    owner_.OnParentChanged();
}

}  // namespace engine
