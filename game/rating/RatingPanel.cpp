#include "game/rating/RatingPanel.h"

#include <utility>

namespace game {

void RatingPanel::Start() { AnimStart(); }

void RatingPanel::OnclickAnswer(engine::RatingAnswer answer) {
    if (closing()) return;
    AudioBtnAll();
    AnimEnd();
    // Taken out first: an answer that opens another panel or the page cannot reach this one twice.
    auto told = std::move(answered);
    answered = nullptr;
    if (told) told(answer);
}

}  // namespace game
