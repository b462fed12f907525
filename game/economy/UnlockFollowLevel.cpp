/*
 * Picks the unlock level for two known names, then tints the building once, at Start; a stage
 * gained later does not change the colours until Start runs again.
 */
#include "game/economy/UnlockFollowLevel.h"

#include "game/core/DataGame.h"
#include "game/core/GameManager.h"

namespace game {

void UnlockFollowLevel::Start() {
    if (name == "shop")
        levelUnlock = DataGame::_levelUnlockShop;
    else if (name == "factory")
        levelUnlock = DataGame::_levelUnlockFactory;
    float alpha = IsLocked() ? kLockedAlpha : 1.0f;
    engine::Color white = engine::Color::White();
    white.a = alpha;
    for (auto& s : spriteAll)
        if (auto* sprite = s.Get()) sprite->color = white;
    for (auto& k : skeleton)
        if (auto* sk = k.Get()) {
            // Skeletons keep their own tint and change in alpha alone, while sprites are set to
            // white.
            engine::Color c = sk->color();
            c.a = alpha;
            sk->SetColor(c);
        }
    if (auto* t = textName.Get()) t->color = white;
}

bool UnlockFollowLevel::IsLocked() const { return GameManager::key_stage < levelUnlock; }

}  // namespace game
