#pragma once

// Position, rotation and scale of a game object relative to its parent. The world is 2D with a
// depth: rotation turns about z only, z adds up through the parents.

#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TransformListener.h"

namespace engine {

class GameObject;

class Transform : public Tracked {
  public:
    Transform(GameObject& owner, std::shared_ptr<LifeToken> token);

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 position() const;
    void SetPosition(Vec3 p);

    // Euler angles in degrees; drawing and physics use z.
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    float localRotation() const { return localEuler_.z; }
    void SetLocalRotation(float zDegrees);
    float rotation() const;
    void SetRotation(float zDegrees);

    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    // position().z without the turns: z adds up through the parents.
    float worldZ() const;
    // The local-to-world map in the xy plane, through all the parents. Kept until this transform or
    // a parent changes, so drawing every frame costs a lookup for whatever stood still.
    const Affine2& WorldMatrix() const;
    // Grows whenever the world map is recomputed: a cache of something derived from it stays good
    // while the stamp does.
    unsigned long worldStamp() const {
        WorldMatrix();
        return worldStamp_;
    }
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless told otherwise.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(i); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform* other) const;

    // Counts every change of the local values.
    unsigned long version() const { return version_; }

    // Listeners are not owned and must leave before they go.
    void AddListener(TransformListener* listener);
    void RemoveListener(TransformListener* listener);
    void NotifyListeners();

  private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();
    // A changed transform invalidates its own and every descendant's world map. A dirty transform
    // only ever has dirty descendants (computing a world map computes its parents' first), so the
    // walk stops at the first one already dirty.
    void MarkWorldDirty();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<TransformListener*> listeners_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    unsigned long version_ = 0;
    mutable Affine2 world_;
    mutable unsigned long worldStamp_ = 0;
    mutable bool worldDirty_ = true;
};

}  // namespace engine
