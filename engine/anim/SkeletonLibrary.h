#pragma once

// Loads skeleton data by resource path ("SkeletonFarmer/Human_7") from one assets folder and keeps
// what it loaded, so every figure of a kind shares one copy. Data a figure will need later can be
// loaded ahead on a thread of its own (Preload), so the frame that first shows it does not parse it.

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonLibrary {
  public:
    explicit SkeletonLibrary(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}
    SkeletonLibrary(const SkeletonLibrary&) = delete;
    SkeletonLibrary& operator=(const SkeletonLibrary&) = delete;
    // Waits for the loads still running.
    ~SkeletonLibrary() = default;

    // Throws SkeletonDataError; a failed load is not remembered. Waits for a preload of the path
    // still running.
    std::shared_ptr<const SkeletonData> Get(const std::string& resourcePath);
    // Starts loading the path in the background unless it is loaded or on its way. A preload that
    // fails is forgotten: Get loads the path again and throws as a plain load would.
    void Preload(const std::string& resourcePath);
    bool Loading(const std::string& resourcePath) const { return pending_.count(resourcePath) > 0; }
    // Data already loaded from this folder elsewhere (a check of every file before play), so it is
    // not parsed again. What the library holds already wins.
    void Keep(const std::string& resourcePath, std::shared_ptr<const SkeletonData> data);
    // Moves everything `other` holds into this library when both read the same folder.
    void TakeFrom(SkeletonLibrary& other);
    const std::filesystem::path& AssetsDir() const { return assetsDir_; }
    void Clear();

  private:
    std::filesystem::path assetsDir_;
    std::map<std::string, std::shared_ptr<const SkeletonData>> cache_;
    std::map<std::string, std::future<std::shared_ptr<const SkeletonData>>> pending_;
};

}  // namespace engine
