/*
 * Finds the current scene's context and player, and searches an object tree for a pressable button
 * by name.
 */
#include "game/wiring/BotView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/wiring/GameplayContext.h"

namespace game {

GameplayContext* BotView::context() const { return GameplayContext::Current(); }

PlayerController* BotView::player() const { return GameplayContext::CurrentPlayer(); }

engine::Button* BotView::ButtonNamed(engine::GameObject& root, const std::string& name) {
    // Depth first, parent before children. An object with the right name whose button cannot be
    // pressed does not end the search: its children and later siblings are still tried.
    if (auto* b = root.GetComponent<engine::Button>(); b && root.name() == name && b->IsPressable()) return b;
    for (engine::Transform* child : root.transform().children())
        if (engine::Button* b = ButtonNamed(child->gameObject(), name)) return b;
    return nullptr;
}

}  // namespace game
