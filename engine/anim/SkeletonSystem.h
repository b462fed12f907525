#pragma once

// Advances every skeletal figure in the frame's animation step, with the scaled frame time and in
// the order the figures were created; their start, completion and event callbacks run there. It
// also owns the engine's skeleton library, so every figure of a kind shares one copy of its data.

#include <filesystem>
#include <vector>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace engine {

class SkeletonAnimation;

class SkeletonSystem : public EngineSystem {
  public:
    // Skeletons from the game's assets folder.
    SkeletonSystem();
    explicit SkeletonSystem(std::filesystem::path assetsDir);

    // The engine's skeleton system, added (reading the game's assets) if it has none. A new one takes
    // what a SkeletonLibrary service of the same folder holds.
    static SkeletonSystem& Install(Engine& engine);

    void Animate(Engine& engine, float dt) override;

    SkeletonLibrary& library() { return library_; }
    void Add(SkeletonAnimation& figure);
    // Figures still alive.
    size_t size() const;

  private:
    SkeletonLibrary library_;
    std::vector<Handle<SkeletonAnimation>> figures_;
    bool gone_ = false;  // a figure in the list has been destroyed
};

}  // namespace engine
