/*
 * Fills fresh data on each Load through one long-lived parser that remembers finished files, so
 * asking again yields a new copy without parsing.
 */
#include "engine/anim/SkeletonBatchLoader.h"

namespace engine {

SkeletonBatchLoader::SkeletonBatchLoader(std::filesystem::path assetsDir) : parser_(std::move(assetsDir)) {
    parser_.KeepLoaded();
}

std::shared_ptr<const SkeletonData> SkeletonBatchLoader::Load(const std::string& resourcePath) {
    auto data = std::make_shared<SkeletonData>();
    parser_.LoadInto(*data, resourcePath);
    return data;
}

}  // namespace engine
