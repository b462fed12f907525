#pragma once

// The picture of a produce id among a sign's crop icons (ids 0 to 99) and animal icons (100 on).

#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace game {

inline const engine::Sprite* ProduceIcon(const std::vector<engine::Sprite>& crops,
                                         const std::vector<engine::Sprite>& animals, int id) {
    if (id < 0) return nullptr;
    if (id < 100) return static_cast<size_t>(id) < crops.size() ? &crops[id] : nullptr;
    size_t a = static_cast<size_t>(id - 100);
    return a < animals.size() ? &animals[a] : nullptr;
}

}  // namespace game
