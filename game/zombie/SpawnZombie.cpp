/*
 * Turns the two corner objects into bounds at Start and creates the zone's zombies, handing each
 * one the bounds it walks in and the money it drops.
 */
#include "game/zombie/SpawnZombie.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/zombie/ZombieController.h"

namespace game {

void SpawnZombie::Start() {
    auto* up = pointUp.Get();
    auto* down = pointDown.Get();
    if (!up || !down) return;
    // y grows upward, so the upper-left corner gives minX and maxY and the lower-right one maxX
    // and minY: corners (2, 8) and (6, 3) make x 2 to 6 and y 3 to 8.
    minX = up->position().x;
    maxX = down->position().x;
    minY = down->position().y;
    maxY = up->position().y;
    if (isNotSpawnGem)
        SpawnZombieGem();
    else
        SpawnZombieGold();
}

void SpawnZombie::SpawnZombieGold() {
    for (int i = 0; i < spawnAmount; ++i) Spawn(zombieGold, goldDrop);
}

void SpawnZombie::SpawnZombieGem() { Spawn(zombieGem, gemDrop); }

void SpawnZombie::Spawn(const std::string& path, int drop) {
    engine::Random& rnd = engine().random();
    engine::Vec3 at{rnd.Range(minX, maxX), rnd.Range(minY, maxY), 0};
    engine::GameObject* o = engine().Instantiate(path, at);
    if (!o) return;
    if (auto* z = o->GetComponent<ZombieController>()) z->SetParam(minX, maxX, minY, maxY, drop, this);
}

}  // namespace game
