#pragma once

// The zombies: their zones from the maps, their templates and their designer values.

namespace game {

struct ZombieFeature {
    static void Register();
};

}  // namespace game
