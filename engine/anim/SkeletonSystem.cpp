#include "engine/anim/SkeletonSystem.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/io/AssetLocator.h"

namespace engine {

SkeletonSystem::SkeletonSystem() : SkeletonSystem(AssetsRoot()) {}

SkeletonSystem::SkeletonSystem(std::filesystem::path assetsDir) : library_(std::move(assetsDir)) {}

SkeletonSystem& SkeletonSystem::Install(Engine& engine) {
    if (auto* s = engine.GetSystem<SkeletonSystem>()) return *s;
    auto& system = *engine.AddSystem<SkeletonSystem>();
    // Skeletons the app loaded before the engine ran (its data check) are not parsed twice.
    if (auto* loaded = engine.GetService<SkeletonLibrary>()) system.library().TakeFrom(*loaded);
    return system;
}

void SkeletonSystem::Add(SkeletonAnimation& figure) {
    Handle<SkeletonAnimation> h(&figure);
    if (std::find(figures_.begin(), figures_.end(), h) == figures_.end()) figures_.push_back(h);
}

void SkeletonSystem::Animate(Engine&, float dt) {
    // Figures gone since the last sweep are skipped in the walk and swept out on the next frame.
    if (gone_) {
        std::erase_if(figures_, [](const Handle<SkeletonAnimation>& h) { return !h.Get(); });
        gone_ = false;
    }
    // Figures created by a callback wait for the next frame.
    const size_t count = figures_.size();
    for (size_t i = 0; i < count && i < figures_.size(); ++i) {
        // Read afresh each time: a callback may add figures, and the list may grow under us.
        SkeletonAnimation* figure = figures_[i].Get();
        if (!figure)
            gone_ = true;
        else if (figure->IsActiveAndEnabled())
            figure->Advance(dt);
    }
}

size_t SkeletonSystem::size() const {
    return static_cast<size_t>(
        std::count_if(figures_.begin(), figures_.end(), [](const Handle<SkeletonAnimation>& h) { return h.Get(); }));
}

}  // namespace engine
