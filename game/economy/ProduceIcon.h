#pragma once

// The picture of a produce id among a sign's crop icons and animal icons.

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/core/ProduceId.h"

namespace game {

inline const engine::Sprite* ProduceIcon(const std::vector<engine::Sprite>& crops,
                                         const std::vector<engine::Sprite>& animals, int id) {
    int entry = ProduceId::Entry(id);
    if (entry < 0) return nullptr;
    const auto& icons = ProduceId::IsCrop(id) ? crops : animals;
    return static_cast<size_t>(entry) < icons.size() ? &icons[entry] : nullptr;
}

}  // namespace game
