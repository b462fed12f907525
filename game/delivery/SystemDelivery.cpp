#include "game/delivery/SystemDelivery.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AudioController.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

namespace {
using GM = GameManager;

constexpr float kSlideIn = 0.5f;
constexpr float kSlideOut = 0.25f;

void ButtonSound() {
    if (auto* a = AudioController::Instance()) a->SoundBtnAll();
}

void SetShown(const engine::Handle<engine::GameObject>& o, bool shown) {
    if (auto* g = o.Get()) g->SetActive(shown);
}

engine::TweenRef Slide(engine::RectTransform& rect, float y, float seconds) {
    engine::Handle<engine::RectTransform> h(&rect);
    return engine::Tweens::ToVec2([h] { return h.Get() ? h->anchoredPosition : engine::Vec2{}; },
                                  [h](engine::Vec2 v) {
                                      if (auto* r = h.Get()) r->anchoredPosition = v;
                                  },
                                  {rect.anchoredPosition.x, y}, seconds, engine::Handle<engine::Tracked>(&rect))
        .SetEase(engine::Ease::OutSine);
}
}  // namespace

void SystemDelivery::SetParam(IGameplayScreen* screen) { uiGameplay = screen; }

void SystemDelivery::SetDelivery(int _idDelivery) {
    // Only the two farmers exist; anything else is read as the selling one.
    idDelivery = _idDelivery == 1 ? 1 : 0;
    if (auto* img = imageDelivery.Get(); img && idDelivery < static_cast<int>(spriteDelivery.size())) {
        img->sprite = spriteDelivery[idDelivery];
        img->SetNativeSize();
    }
    if (auto* t = textDelivery.Get()) {
        auto* term = t->GetComponent<engine::LocalizedText>();
        if (!term) term = t->gameObject().AddComponent<engine::LocalizedText>();
        term->SetTerm("Upgrade/Delivery_" + std::to_string(idDelivery));
    }
    bool freeUsed = GM::firstTimeDelivery[idDelivery] != 0;
    if (buttonAll.size() >= 2) {
        SetShown(buttonAll[0], freeUsed);
        SetShown(buttonAll[1], !freeUsed);
    }
}

void SystemDelivery::Start() {
    if (auto* r = rectTrans.Get()) Slide(*r, kShownY, kSlideIn);
    if (auto* ui = uiGameplay.Get()) ui->TriggerUIShowNoBlade();
    if (auto* t = textPriceGem.Get()) t->text = std::to_string(priceGem);
}

void SystemDelivery::OnclickUse() {
    if (closing_) return;
    ButtonSound();
    if (idDelivery == 1) {
        VideoSuccessQuest();
    } else {
        // Hired for the stage; the load goes over on the player's next visit.
        GM::deliverySell = 1;
        OnclickClose();
    }
    GM::firstTimeDelivery[idDelivery] = 1;
}

void SystemDelivery::OnclickWatchVideo() {
    if (closing_) return;
    ButtonSound();
    if (idDelivery == 1)
        AdsVideoController::ShowAdsRewardDeliveryQuest(*this);
    else
        AdsVideoController::ShowAdsRewardDeliverySell(*this);
}

void SystemDelivery::OnclickUseGem() {
    if (closing_) return;
    ButtonSound();
    if (GM::totalGem < priceGem) return;
    GM::totalGem -= priceGem;
    if (idDelivery == 1)
        VideoSuccessQuest();
    else
        VideoSuccessSell();
}

void SystemDelivery::VideoSuccess(int typeAdsReward) {
    if (typeAdsReward == 4)
        VideoSuccessSell();
    else if (typeAdsReward == 5)
        VideoSuccessQuest();
}

void SystemDelivery::VideoSuccessSell() {
    GM::deliverySell = 1;
    if (auto* ui = uiGameplay.Get()) ui->PlayerConOpenSellFarmer();
    OnclickClose();
}

void SystemDelivery::VideoSuccessQuest() {
    GM::deliveryQuest = 1;
    if (auto* ui = uiGameplay.Get()) ui->PlayerConOpenQuestFarmer();
    OnclickClose();
}

void SystemDelivery::OnclickClose() {
    ButtonSound();
    if (closing_) return;
    closing_ = true;
    if (auto* ui = uiGameplay.Get()) ui->TriggerBackCameraFollow();
    engine::Handle<engine::GameObject> self(&gameObject());
    auto done = [self, screen = uiGameplay] {
        if (auto* ui = screen.Get()) ui->TriggerHide();
        if (auto* o = self.Get()) o->engine().Destroy(o);
    };
    if (auto* r = rectTrans.Get())
        Slide(*r, kHiddenY, kSlideOut).OnComplete(done);
    else
        done();
}

}  // namespace game
