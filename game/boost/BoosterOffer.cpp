#include "game/boost/BoosterOffer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AudioController.h"

namespace game {

void BoosterOffer::SetParam(IGameplayScreen* screen) { uiGameplay = screen; }

void BoosterOffer::ButtonSound() {
    if (auto* a = AudioController::Instance()) a->SoundBtnAll();
}

void BoosterOffer::SlideTo(float y, float duration, std::function<void()> done) {
    auto* r = rectTrans.Get();
    if (!r) {
        if (done) done();
        return;
    }
    engine::Handle<engine::RectTransform> rect(r);
    auto tween = engine::Tweens::ToFloat([rect] { return rect.Get() ? rect->anchoredPosition.y : 0.0f; },
                                         [rect](float v) {
                                             if (auto* rr = rect.Get()) rr->anchoredPosition.y = v;
                                         },
                                         y, duration, engine::Handle<engine::Tracked>(r));
    tween.SetEase(engine::Ease::OutSine);
    if (done) tween.OnComplete(std::move(done));
}

void BoosterOffer::Start() {
    SlideTo(kShownY, kSlideIn);
    if (auto* ui = uiGameplay.Get()) ui->TriggerUIShowNoBlade();
}

void BoosterOffer::DestroyBox() {
    if (auto* box = objectBooster.Get()) engine().Destroy(box);
}

void BoosterOffer::OnclickClose() {
    if (closing_) return;
    closing_ = true;
    ButtonSound();
    if (auto* ui = uiGameplay.Get()) ui->TriggerBackCameraFollow();
    engine::Handle<BoosterOffer> self(this);
    SlideTo(kHiddenY, kSlideOut, [self] {
        if (auto* p = self.Get()) p->DestroyObject();
    });
}

void BoosterOffer::DestroyObject() {
    if (auto* ui = uiGameplay.Get()) ui->TriggerHide();
    engine().Destroy(&gameObject());
}

}  // namespace game
