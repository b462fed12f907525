/*
 * Moves a panel by tweening its anchored y, with one tween slot shared by both directions. SlideIn
 * raises it and tells the screen to dim; SlideOut marks it as closing, lowers it, and lets the end
 * of the tween call DestroyObject. The screen is looked up at each step, so a panel whose screen
 * has gone still slides and is removed.
 */
#include "game/ui/kit/SlidePanel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"

namespace game {

void SlidePanel::OnCreate() {
    if (!rectTrans) rectTrans = GetComponent<engine::RectTransform>();
}

bool SlidePanel::AtRest() const {
    const engine::RectTransform* r = rectTrans.Get();
    // A panel with no rectangle has nothing to move, so it counts as standing still.
    if (!r) return true;
    for (float at : {openY_, kTallY, kShortY, kOfferY})
        if (std::abs(r->anchoredPosition.y - at) < 1) return true;
    return false;
}

void SlidePanel::SlideTo(float y, float duration) {
    if (!rectTrans) rectTrans = GetComponent<engine::RectTransform>();
    // The running slide is stopped first, or two tweens would write the same y. The new one reads
    // its start from where the panel is now.
    slide_.Kill();
    engine::Handle<engine::RectTransform> rect = rectTrans;
    slide_ = engine::Tweens::ToFloat([rect] { return rect.Get() ? rect->anchoredPosition.y : 0.0f; },
                                     [rect](float v) {
                                         if (auto* r = rect.Get()) r->anchoredPosition.y = v;
                                     },
                                     y, duration, engine::Handle<engine::Tracked>(this))
                 .SetEase(engine::Ease::OutSine);
}

void SlidePanel::SlideIn(float openY, Dim dim) {
    openY_ = openY;
    SlideTo(openY, kInTime);
    if (auto* ui = uiGameplay.Get()) {
        if (dim == Dim::WithBlades)
            ui->TriggerUIShow();
        else
            ui->TriggerUIShowNoBlade();
    }
}

void SlidePanel::SlideOut() {
    if (closing_) return;
    closing_ = true;
    if (auto* ui = uiGameplay.Get()) ui->TriggerBackCameraFollow();
    SlideTo(kHiddenY, kOutTime);
    engine::Handle<SlidePanel> self(this);
    // Attached after SlideTo, which replaces slide_; set earlier, it would belong to the old
    // tween.
    slide_.OnComplete([self] {
        if (auto* p = self.Get()) p->DestroyObject();
    });
}

void SlidePanel::DestroyObject() {
    if (auto* ui = uiGameplay.Get()) ui->TriggerHide();
    engine().Destroy(&gameObject());
}

}  // namespace game
