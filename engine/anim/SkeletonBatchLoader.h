#pragma once

// Loads many skeleton files of one assets folder in one go (a check of every file): a rig that
// many files extend is parsed once, not once per file. Throws SkeletonDataError as
// SkeletonData::Load does; a file that failed is tried again when asked for again.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonParser.h"

namespace engine {

class SkeletonBatchLoader {
  public:
    explicit SkeletonBatchLoader(std::filesystem::path assetsDir);

    std::shared_ptr<const SkeletonData> Load(const std::string& resourcePath);

  private:
    SkeletonParser parser_;
};

}  // namespace engine
