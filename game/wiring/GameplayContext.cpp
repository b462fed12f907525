#include "game/wiring/GameplayContext.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/wiring/Features.h"

namespace game {

GameplayContext* GameplayContext::Create(engine::Engine& engine) {
    auto* context = engine.CreateObject("GameplayContext")->AddComponent<GameplayContext>();
    // Set here rather than at creation: the scene's build holds creation hooks back, and the map's
    // builders need the context while the scene is still being built.
    current_ = context;
    return context;
}

void GameplayContext::OnDestroy() {
    if (current_.Get() == this) current_.Reset();
}

PlayerController* GameplayContext::CurrentPlayer() {
    auto* context = Current();
    return context ? context->player.Get() : nullptr;
}

void GameplayContext::Wire() {
    if (wired_) return;
    wired_ = true;
    if (auto* p = player.Get())
        if (auto* at = spawn.Get()) p->transform().SetPosition(at->position());
    Features::Wire(*this);
}

}  // namespace game
