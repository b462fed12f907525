#pragma once

// Keeps a building's sprites see-through while the best stage reached is below its unlock level,
// and full colour from then on.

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
