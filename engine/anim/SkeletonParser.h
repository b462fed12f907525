#pragma once

// Reads skeleton files into SkeletonData. A file that extends another is applied on top of it:
// bones and slots with a known name change only the fields they list, new ones are appended,
// skins merge entry by entry and animations replace those of the same name. Private to the
// animation module; SkeletonData::Load is the way in.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimJsonReader.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonParser {
  public:
    explicit SkeletonParser(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

    // Keeps every file loaded whole, so a parser reading many files parses a rig the others
    // extend only once. For one pass over a folder: a file changed meanwhile is not read again.
    void KeepLoaded() { keepLoaded_ = true; }

    void LoadInto(SkeletonData& data, const std::string& resourcePath);
    // Applies one parsed document; `file` names it in error messages.
    void Apply(SkeletonData& data, const nlohmann::json& doc, const std::string& file);

    std::filesystem::path FileOf(const std::string& resourcePath) const;

  private:
    void ReadBones(SkeletonData& data, const AnimJsonReader& bones);
    void ReadSlots(SkeletonData& data, const AnimJsonReader& slots);
    void ReadSkins(SkeletonData& data, const AnimJsonReader& skins);
    void ReadAnimations(SkeletonData& data, const AnimJsonReader& animations);
    Animation ReadAnimation(const SkeletonData& data, const std::string& name, const AnimJsonReader& r);

    std::filesystem::path assetsDir_;
    std::vector<std::string> chain_;  // resource paths being loaded, to catch extends loops
    bool keepLoaded_ = false;
    std::map<std::string, SkeletonData> loaded_;
};

}  // namespace engine
