#pragma once

// The boss's templates: "Boss/Boss" (a walking parent with the boss's figure on a child; the figure
// is the skeleton of the boss record that comes next), the gift it scatters, the coin it throws,
// and its smoke, splash and kill effects.

#include "game/boss/BossTuning.h"

namespace engine {
class Engine;
}

namespace game {

class BossTemplates {
  public:
    static constexpr const char* kBoss = "Boss/Boss";
    static constexpr const char* kGift = "Boss/Gift";
    static constexpr const char* kCoin = "Boss/Coin";
    static constexpr const char* kSmoke = "Boss/Smoke";
    static constexpr const char* kSplash = "Boss/Splash";
    static constexpr const char* kCelebration = "Boss/Celebration";

    static void Register(engine::Engine& engine);
    static void Register(engine::Engine& engine, const BossTuning& tuning);
};

}  // namespace game
