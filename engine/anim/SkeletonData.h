#pragma once

// The shared, read-only description of a skeletal figure loaded from a JSON skeleton file: bones,
// slots in draw order, skins (which image each slot shows) and animations. A file may extend a
// shared rig and add only its skins and extra animations; see assets/skeletons/README.md.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Math.h"
#include "engine/render/ImageRef.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
    std::string name;
    int bone = -1;
    std::optional<std::string> attachment;  // shown in the setup pose; empty shows nothing
    Color color;
};

// An image placed on a bone. The pivot is the point of the image (fractions of its width and
// height, from its top-left corner) that sits at (x, y) in the bone's space.
struct AttachmentData {
    ImageRef image;  // relative to the assets folder, "art/people/head.svg"
    float x = 0, y = 0, rotation = 0;
    float width = 1, height = 1;  // world units
    Vec2 pivot{0.5f, 0.5f};
    Color color;
};

struct Skin {
    std::string name;
    // (slot index, attachment name) -> image; an empty entry hides that attachment in this skin.
    std::map<std::pair<int, std::string>, std::optional<AttachmentData>> attachments;

    const std::optional<AttachmentData>* Find(int slot, const std::string& attachment) const;
};

class SkeletonData {
  public:
    // Loads "SkeletonFarmer/Human_7" from <assetsDir>/skeletons/SkeletonFarmer/Human_7.json,
    // following "extends" chains. Throws SkeletonDataError.
    static std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& assetsDir,
                                                    const std::string& resourcePath);

    const std::string& Name() const { return name_; }
    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<Skin>& Skins() const { return skins_; }
    const std::vector<Animation>& Animations() const { return animations_; }
    // The skin a new skeleton wears ("default" unless the file names another).
    const std::string& InitialSkin() const { return initialSkin_; }

    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    const Skin* FindSkin(const std::string& name) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(const std::string& name) const;

    // Every image any skin of this skeleton can show.
    std::vector<std::string> ImagePaths() const;

  private:
    friend class SkeletonParser;

    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
    std::string initialSkin_ = "default";
};

}  // namespace engine
