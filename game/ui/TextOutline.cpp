#include "game/ui/TextOutline.h"

namespace game {

void TextOutline::Draw(const engine::UiDrawContext&) { Sync(); }

void TextOutline::Sync() {
    auto* s = source.Get();
    if (!s) return;
    for (auto& h : copies)
        if (auto* c = h.Get()) {
            c->text = s->text;
            c->color.a = s->color.a;
        }
}

}  // namespace game
