/*
 * Switches pages by index: page i and tab i answer to the same number, and a dead handle in either
 * list is skipped without shifting the others.
 */
#include "game/ui/kit/TabStrip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

void TabStrip::Select(int id) {
    selected_ = id;
    for (size_t i = 0; i < systemAll.size(); ++i)
        if (auto* page = systemAll[i].Get()) page->SetActive(static_cast<int>(i) == id);
    for (size_t i = 0; i < buttonAll.size(); ++i) {
        auto* b = buttonAll[i].Get();
        if (!b) continue;
        bool chosen = static_cast<int>(i) == id;
        b->SetInteractable(!chosen);
        if (auto* g = b->GetComponent<engine::Graphic>()) g->color = chosen ? kChosen : kOther;
    }
}

}  // namespace game
