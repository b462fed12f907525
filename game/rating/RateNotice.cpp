/*
 * Puts a single fading note on a canvas of its own and takes it down again. Show retires the note
 * that is up and builds the next, while Update counts left_ down and destroys the object when it
 * runs out. left_ doubles as the sign of life: Current ignores a note whose time is spent, even if
 * the engine still lists it.
 */
#include "game/rating/RateNotice.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/kit/PanelKit.h"

namespace game {

RateNotice* RateNotice::Current() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (RateNotice* n : engine->FindAll<RateNotice>())
        if (n->left_ > 0) return n;
    return nullptr;
}

RateNotice* RateNotice::Show(engine::Engine& engine, const std::string& term) {
    for (RateNotice* old : engine.FindAll<RateNotice>()) {
        if (old->left_ <= 0) continue;
        // Zeroed before Destroy, so Current and Update pass over the old note should they still
        // meet it.
        old->left_ = 0;
        engine.Destroy(&old->gameObject());
    }
    engine::GameObject* canvas = engine::ui::MakeCanvas(nullptr, "RateNotice", kSortingOrder);
    auto* notice = canvas->AddComponent<RateNotice>();
    notice->term_ = term;
    // Between the centred panels' boards and the banner, so it hides neither; it takes no press.
    engine::GameObject* card =
        engine::ui::MakeRect(canvas, "Card", PanelKit::kMiddle, PanelKit::kMiddle, {0, -700}, {920, 140});
    engine::Image* back = engine::ui::AddImage(card, "art/ui/kit/line_back.svg");
    back->raycastTarget = false;
    notice->back_ = back;
    notice->text_ = PanelKit::Label(card, "Text", PanelKit::kMiddle, {0, 4}, {840, 84}, term, 50);
    return notice;
}

void RateNotice::Update() {
    if (left_ <= 0) return;
    left_ -= engine().time().deltaTime;
    // Full strength until kFadeSeconds remain, then a straight fade: 2.5 s left gives 6.25,
    // clamped to 1, and 0.1 s left gives 0.25.
    float alpha = std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f);
    if (auto* b = back_.Get()) b->color.a = alpha;
    if (auto* t = text_.Get()) t->color.a = alpha;
    if (left_ <= 0) engine().Destroy(&gameObject());
}

}  // namespace game
