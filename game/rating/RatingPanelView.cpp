/*
 * Opens the rating panel on the current gameplay screen, hands it the caller's callback and
 * reports whether a panel was really made.
 */
#include "game/rating/RatingPanelView.h"

#include <utility>

#include "engine/core/Engine.h"
#include "game/rating/RatingPanel.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
RatingPanel* OpenPanel(engine::Engine& engine) {
    for (RatingPanel* p : engine.FindAll<RatingPanel>())
        if (!p->closing()) return p;
    return nullptr;
}
}  // namespace

bool RatingPanelView::Open(std::function<void(engine::RatingAnswer)> answered) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    auto* context = GameplayContext::Current();
    IGameplayScreen* screen = context ? context->screen.Get() : nullptr;
    if (!engine || !screen || OpenPanel(*engine)) return false;
    bool made = false;
    // The captures are locals of this call, so the setup must run before OpenPanel returns; if it
    // does not run, made stays false.
    screen->OpenPanel<RatingPanel>(RatingPanel::kPath, [&made, &answered](RatingPanel& panel) {
        panel.answered = std::move(answered);
        made = true;
    });
    return made;
}

}  // namespace game
