#include "game/ui/TextOutline.h"

namespace game {

void TextOutline::Draw(const engine::UiDrawContext&) { Sync(); }

void TextOutline::Sync() {
    auto* s = source.Get();
    if (!s) return;
    for (auto& h : copies)
        if (auto* c = h.Get()) {
            // A hidden text hides its rim.
            c->text = s->gameObject().activeSelf() ? s->text : "";
            // The rim fades faster than the text, so a fading text does not turn muddy over it.
            c->color.a = s->color.a * s->color.a;
        }
}

}  // namespace game
