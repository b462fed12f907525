#pragma once

// A map object drawn faded until the player has reached the stage its feature opens at.

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace game {

class UnlockFollowLevel : public engine::Component {
  public:
    static constexpr float kLockedAlpha = 0.7f;

    int levelUnlock = 0;
    // "shop" and "factory" take their level from the configuration.
    std::string name;
    engine::Handle<engine::Text> textName;
    std::vector<engine::Handle<engine::SpriteRenderer>> spriteAll;
    std::vector<engine::Handle<engine::SkeletonAnimation>> skeleton;

    void Start() override;
    bool IsLocked() const;
};

}  // namespace game
