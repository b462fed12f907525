#pragma once

// Loads skeleton data by resource path ("SkeletonFarmer/Human_7") from one assets folder and keeps
// what it loaded, so every figure of a kind shares one copy.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonLibrary {
  public:
    explicit SkeletonLibrary(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

    // Throws SkeletonDataError; a failed load is not remembered.
    std::shared_ptr<const SkeletonData> Get(const std::string& resourcePath);
    const std::filesystem::path& AssetsDir() const { return assetsDir_; }
    void Clear() { cache_.clear(); }

  private:
    std::filesystem::path assetsDir_;
    std::map<std::string, std::shared_ptr<const SkeletonData>> cache_;
};

}  // namespace engine
