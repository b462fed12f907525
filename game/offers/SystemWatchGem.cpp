#include "game/offers/SystemWatchGem.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AudioController.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

namespace {
std::string TextOf(engine::Engine& e, const std::string& term) {
    auto* loc = e.GetService<engine::Localization>();
    return loc ? loc->GetText(term) : term;
}

engine::TweenRef SlideY(engine::RectTransform* rect, float y, float seconds) {
    if (!rect) return {};
    engine::Handle<engine::RectTransform> r(rect);
    return engine::Tweens::ToFloat([r] { return r.Get() ? r->anchoredPosition.y : 0.0f; },
                                   [r](float v) {
                                       if (auto* rr = r.Get()) rr->anchoredPosition.y = v;
                                   },
                                   y, seconds, engine::Handle<engine::Tracked>(rect))
        .SetEase(engine::Ease::OutSine);
}
}  // namespace

void SystemWatchGem::SetParam(IGameplayScreen* screen) { uiGameplay = screen; }

void SystemWatchGem::SetParam(IGameplayScreen* screen, int _baseGem) {
    uiGameplay = screen;
    baseGem = _baseGem;
    gemX = _baseGem * amount;
    if (textBeforeAfter.size() > 0)
        if (auto* t = textBeforeAfter[0].Get()) t->text = "x" + std::to_string(baseGem);
    if (textBeforeAfter.size() > 1)
        if (auto* t = textBeforeAfter[1].Get()) t->text = "x" + std::to_string(gemX);
    if (auto* t = textGem.Get()) t->text = TextOf(engine(), "General/GEM") + " x" + std::to_string(amount);
}

void SystemWatchGem::Start() {
    slide_ = SlideY(rectTrans.Get(), 260, 0.5f);
    if (auto* ui = uiGameplay.Get()) ui->TriggerUIShowNoBlade();
}

void SystemWatchGem::GrantBonus(int base, int x) { GameManager::totalGem += x - base; }

void SystemWatchGem::OnclickWatchVideo() {
    if (auto* a = AudioController::Instance()) a->SoundBtnAll();
    if (closing_) return;
    AdsVideoController::ShowAdsRewardBonusGem(*this);
    // The panel goes at once; the gems must still reach a player who watches to the end.
    if (!paid_) {
        int base = baseGem, x = gemX;
        AdsVideoController::systemWatchGem.LeavePayout([base, x] { GrantBonus(base, x); });
    }
    OnclickClose();
}

void SystemWatchGem::VideoSuccess(int) {
    if (paid_) return;
    paid_ = true;
    GrantBonus(baseGem, gemX);
}

void SystemWatchGem::OnclickClose() {
    if (closing_) return;
    closing_ = true;
    if (auto* ui = uiGameplay.Get()) ui->TriggerBackCameraFollow();
    slide_.Kill();
    engine::Handle<SystemWatchGem> self(this);
    slide_ = SlideY(rectTrans.Get(), -600, 0.25f).OnComplete([self] {
        if (auto* p = self.Get()) p->DestroyObject();
    });
    if (!rectTrans.Get()) DestroyObject();
}

void SystemWatchGem::DestroyObject() {
    if (auto* ui = uiGameplay.Get()) ui->TriggerHide();
    engine().Destroy(&gameObject());
}

}  // namespace game
