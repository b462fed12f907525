#pragma once

// The zombies' templates: "Zombie/Gold" and "Zombie/Gem", the zone spawner "Zombie/Zone" (its
// corners are the children PointUp and PointDown), and the coin and gem pieces they drop.

#include "game/zombie/ZombieTuning.h"

namespace engine {
class Engine;
}

namespace game {

class ZombieTemplates {
  public:
    static constexpr const char* kGold = "Zombie/Gold";
    static constexpr const char* kGem = "Zombie/Gem";
    static constexpr const char* kZone = "Zombie/Zone";
    static constexpr const char* kCoinPiece = "Zombie/CoinPiece";
    static constexpr const char* kGemPiece = "Zombie/GemPiece";
    // Produce ids of the two kinds: beyond the trees, so they fill no quest slot and give no wood.
    static constexpr int kGoldType = 2000;
    static constexpr int kGemType = 2001;

    static void Register(engine::Engine& engine);
    static void Register(engine::Engine& engine, const ZombieTuning& tuning);
};

}  // namespace game
