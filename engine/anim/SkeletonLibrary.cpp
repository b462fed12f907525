/*
 * Shares loaded skeletons through two maps, finished ones in cache_ and background loads in
 * pending_; a path sits in at most one of them. Get moves a preload across once its result is in.
 * The maps have no lock, so calls must not overlap; the background task works on its own copies of
 * folder and path.
 */
#include "engine/anim/SkeletonLibrary.h"

namespace engine {

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(const std::string& resourcePath) {
    auto it = cache_.find(resourcePath);
    if (it != cache_.end()) return it->second;
    if (auto p = pending_.find(resourcePath); p != pending_.end()) {
        // Taken out of the map before get(), which may throw, so a failed preload leaves no entry.
        auto loading = std::move(p->second);
        pending_.erase(p);
        try {
            auto data = loading.get();
            cache_.emplace(resourcePath, data);
            return data;
        } catch (...) {
            // Loaded again below, so the caller sees the error where it asks.
        }
    }
    auto data = SkeletonData::Load(assetsDir_, resourcePath);
    cache_.emplace(resourcePath, data);
    return data;
}

void SkeletonLibrary::Preload(const std::string& resourcePath) {
    if (cache_.count(resourcePath) || pending_.count(resourcePath)) return;
    pending_.emplace(resourcePath, std::async(std::launch::async, [dir = assetsDir_, resourcePath] {
                         return SkeletonData::Load(dir, resourcePath);
                     }));
}

void SkeletonLibrary::Keep(const std::string& resourcePath, std::shared_ptr<const SkeletonData> data) {
    if (data && !pending_.count(resourcePath)) cache_.emplace(resourcePath, std::move(data));
}

void SkeletonLibrary::TakeFrom(SkeletonLibrary& other) {
    if (&other == this || other.assetsDir_ != assetsDir_) return;
    // Paths already held or loading here keep their own data; loads pending in `other` stay there.
    for (auto& [path, data] : other.cache_) Keep(path, std::move(data));
    other.cache_.clear();
}

void SkeletonLibrary::Clear() {
    // Dropping a future from std::async waits for its task, so this can block.
    pending_.clear();
    cache_.clear();
}

}  // namespace engine
