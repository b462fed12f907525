#pragma once

// Fills a zone of the map with zombies once, before its first frame: one gem zombie, or a number of
// gold zombies, each at a random point of the zone and walking inside it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class SpawnZombie : public engine::Component {
  public:
    // True: the zone holds one gem zombie; false: spawnAmount gold zombies.
    bool isNotSpawnGem = false;
    // Template paths of the two kinds.
    std::string zombieGold;
    std::string zombieGem;
    // The zone's upper-left and lower-right corners.
    engine::Handle<engine::Transform> pointUp;
    engine::Handle<engine::Transform> pointDown;
    int spawnAmount = 0;
    int goldDrop = 0;
    int gemDrop = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    void Start() override;
    void SpawnZombieGold();
    void SpawnZombieGem();

  private:
    void Spawn(const std::string& path, int drop);
};

}  // namespace game
