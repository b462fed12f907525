/*
 * Draws the level state of one row. SetLevel settles atCap_ first and Offer reads it afterwards,
 * so a request to show a button at the cap is overruled.
 */
#include "game/ui/kit/UpgradeLine.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {
constexpr engine::Color kMark{0.11f, 0.12f, 0.14f, 0.55f};  // the night family's outline
}

void UpgradeLine::DrawMarks(int cap) {
    // SetLevel comes here on each redraw, so the marks are rebuilt only when the cap has changed.
    if (cap == markedCap_) return;
    markedCap_ = cap;
    for (auto& m : marks_)
        if (auto* o = m.Get()) engine().Destroy(o);
    marks_.clear();
    auto* bar = levelBar.Get();
    if (!bar || cap < 2 || cap > kMaxMarks) return;
    for (int i = 1; i < cap; ++i) {
        // Cap 5 puts marks at 0.2, 0.4, 0.6 and 0.8 of the width, leaving both ends bare.
        float x = static_cast<float>(i) / cap;
        engine::GameObject* m = engine::ui::MakeRect(bar, "Mark", {x, 0.2f}, {x, 0.8f}, {0, 0}, {5, 0});
        engine::ui::AddImage(m, "", kMark)->raycastTarget = false;
        marks_.push_back(m);
    }
}

void UpgradeLine::SetLevel(int level, int cap) {
    DrawMarks(cap);
    atCap_ = level >= cap;
    if (auto* f = levelFill.Get())
        f->fillAmount = atCap_ ? 1.0f : std::clamp(static_cast<float>(level) / static_cast<float>(cap), 0.0f, 1.0f);
    if (auto* m = capMark.Get()) m->SetActive(atCap_);
    if (atCap_) Offer(false, false);
}

void UpgradeLine::Offer(bool showBuy, bool showVideo) {
    if (auto* b = buy.Get()) b->gameObject().SetActive(showBuy && !atCap_);
    if (auto* v = video.Get()) v->gameObject().SetActive(showVideo && !atCap_);
}

}  // namespace game
