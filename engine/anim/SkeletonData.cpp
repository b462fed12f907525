/*
 * Answers lookups by name with a linear scan of the loaded lists, where the first match wins.
 * Bones and slots come back as indexes, or -1, the form skin keys and timelines refer to them by;
 * skins and animations come back as pointers into the lists, or null. Load fills new data through
 * a parser and hands it out read-only.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <set>

#include "engine/anim/SkeletonParser.h"

namespace engine {

const std::optional<AttachmentData>* Skin::Find(int slot, const std::string& attachment) const {
    auto it = attachments.find({slot, attachment});
    // Null means the skin has no entry for this attachment; a pointer to an empty optional means
    // it hides it.
    return it == attachments.end() ? nullptr : &it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::filesystem::path& assetsDir,
                                                       const std::string& resourcePath) {
    auto data = std::make_shared<SkeletonData>();
    SkeletonParser(assetsDir).LoadInto(*data, resourcePath);
    return data;
}

int SkeletonData::FindBone(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(const std::string& name) const {
    for (const Skin& s : skins_)
        if (s.name == name) return &s;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(const std::string& name) const {
    for (const Animation& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

std::vector<std::string> SkeletonData::ImagePaths() const {
    std::set<std::string> paths;
    for (const Skin& skin : skins_)
        for (const auto& [key, att] : skin.attachments)
            if (att) paths.insert(att->image);
    // The set has merged images shared between skins, so the paths come out sorted.
    return {paths.begin(), paths.end()};
}

}  // namespace engine
