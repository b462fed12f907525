#include "engine/anim/SkeletonLibrary.h"

namespace engine {

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(const std::string& resourcePath) {
    auto it = cache_.find(resourcePath);
    if (it != cache_.end()) return it->second;
    auto data = SkeletonData::Load(assetsDir_, resourcePath);
    cache_.emplace(resourcePath, data);
    return data;
}

}  // namespace engine
