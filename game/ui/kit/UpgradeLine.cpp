/*
 * Shows an upgrade's progress and what can be bought. SetLevel draws the bar and stores whether
 * the cap is reached; Offer places and shows the buttons, but keeps both hidden while atCap_ is
 * set. After a level change SetLevel therefore comes first and Offer second: below the cap
 * SetLevel leaves the buttons as they were.
 */
#include "game/ui/kit/UpgradeLine.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {
constexpr engine::Color kMark{0.11f, 0.12f, 0.14f, 0.55f};  // the night family's outline
}

void UpgradeLine::DrawMarks(int cap) {
    // Marks depend only on the cap, so a change of level alone does not rebuild them.
    if (cap == markedCap_) return;
    markedCap_ = cap;
    for (auto& m : marks_)
        if (auto* o = m.Get()) engine().Destroy(o);
    marks_.clear();
    auto* bar = levelBar.Get();
    if (!bar || cap < 2 || cap > kMaxMarks) return;
    // Marks go only between levels: a cap of 5 gives four, at 0.2, 0.4, 0.6 and 0.8 of the bar.
    for (int i = 1; i < cap; ++i) {
        float x = static_cast<float>(i) / cap;
        engine::GameObject* m = engine::ui::MakeRect(bar, "Mark", {x, 0.2f}, {x, 0.8f}, {0, 0}, {5, 0});
        engine::ui::AddImage(m, "", kMark)->raycastTarget = false;
        marks_.push_back(m);
    }
}

void UpgradeLine::SetLevel(int level, int cap) {
    DrawMarks(cap);
    // Tested before dividing, so level 0 of cap 0 counts as full. Level 3 of 5 fills 0.6.
    atCap_ = level >= cap;
    if (auto* f = levelFill.Get())
        f->fillAmount = atCap_ ? 1.0f : std::clamp(static_cast<float>(level) / static_cast<float>(cap), 0.0f, 1.0f);
    if (auto* m = capMark.Get()) m->SetActive(atCap_);
    if (atCap_) Offer(false, false);
}

void UpgradeLine::Place(PriceButton* button, float x, engine::Vec2 size) {
    if (!button) return;
    if (auto* r = button->GetComponent<engine::RectTransform>()) r->anchoredPosition = {x, kButtonY};
    button->Layout(size);
}

void UpgradeLine::Offer(bool showBuy, bool showVideo) {
    bool both = showBuy && showVideo;
    // The pair layout is used only when both are asked for; a lone button takes the solo place.
    Place(buy.Get(), both ? kBuyPairX : kSoloX, both ? kBuyPairSize : kSoloSize);
    Place(video.Get(), both ? kVideoPairX : kSoloX, both ? kVideoPairSize : kSoloSize);
    if (auto* b = buy.Get()) b->gameObject().SetActive(showBuy && !atCap_);
    if (auto* v = video.Get()) v->gameObject().SetActive(showVideo && !atCap_);
}

void UpgradeLine::LeaveRoomForBothButtons() {
    auto narrow = [](engine::GameObject* o) {
        if (auto* r = o ? o->GetComponent<engine::RectTransform>() : nullptr) {
            r->anchoredPosition.x = kNarrowX;
            r->sizeDelta.x = kNarrowWidth;
        }
    };
    if (auto* t = textName.Get()) narrow(&t->gameObject());
    if (auto* t = textInfo.Get()) narrow(&t->gameObject());
    // The marks are anchored by fractions of the bar, so they follow its new width.
    narrow(levelBar.Get());
}

}  // namespace game
