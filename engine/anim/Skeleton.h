#pragma once

// A posable instance of SkeletonData: the current local pose of every bone, their world
// transforms, slot colours and attachments, the skin worn, the skeleton's colour and its
// placement (a scale x of -1 mirrors the figure).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPart.h"
#include "engine/core/Affine2.h"

namespace engine {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine2 world;  // valid after UpdateWorldTransform
};

struct Slot {
    const SlotData* data = nullptr;
    std::optional<std::string> attachment;
    Color color;
};

class Skeleton {
  public:
    // Wears `skin`, or the data's initial skin when `skin` is empty or unknown.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data, const std::string& skin = "");

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }

    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);

    // False (and nothing changes) when the data has no skin of that name.
    bool SetSkin(const std::string& name);
    const std::string& SkinName() const { return skin_->name; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    // The image a slot shows now, from the worn skin, else from the default skin; null if none.
    const AttachmentData* AttachmentOf(int slot) const;
    // The posed images in draw order; fully transparent ones are left out.
    std::vector<SkeletonPart> DrawItems() const;
    // The same into `out`, replacing what it held (its storage is reused).
    void DrawItems(std::vector<SkeletonPart>& out) const;

    Color color;
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;

  private:
    // What a slot's attachment name last resolved to, so that a pose looks the skins up only when
    // the name or the skin worn changes.
    struct Shown {
        bool valid = false;
        const Skin* skin = nullptr;
        std::string name;
        const AttachmentData* attachment = nullptr;
        Affine2 place;  // the attachment on its bone
    };
    const Shown& ShownIn(int slot) const;

    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    mutable std::vector<Shown> shown_;
};

}  // namespace engine
