/*
 * Runs the hiring panel for one of two farmers, chosen by SetDelivery, which also decides between
 * the free button and the paid pair. Free, gem and advert hires all end in setting the farmer's
 * flag in GameManager and sliding the panel out. Adverts come back through VideoSuccess; gem hires
 * and the quest farmer's free one call the same success methods directly.
 */
#include "game/delivery/SystemDelivery.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/AdsVideoController.h"
#include "game/ui/IGameplayScreen.h"
#include "game/ui/kit/PriceButton.h"

namespace game {

namespace {
using GM = GameManager;

void SetShown(const engine::Handle<engine::GameObject>& o, bool shown) {
    if (auto* g = o.Get()) g->SetActive(shown);
}

}  // namespace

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
    // With firstTimeDelivery at 1, 0 the selling farmer gets the paid buttons and the quest farmer
    // still gets the free one.
    bool freeUsed = GM::firstTimeDelivery[idDelivery] != 0;
    if (buttonAll.size() >= 2) {
        SetShown(buttonAll[0], freeUsed);
        SetShown(buttonAll[1], !freeUsed);
    }
}

void SystemDelivery::Start() {
    SlideIn(kShortY, Dim::NoBlades);
    if (auto* gem = textPriceGem.Get()) gem->Set(PriceButton::Currency::Gem, priceGem);
}

void SystemDelivery::OnclickUse() {
    // The buttons can still be tapped while the panel slides out; without this check a second tap
    // would hire again.
    if (closing()) return;
    AudioBtnAll();
    if (idDelivery == 1) {
        VideoSuccessQuest();
    } else {
        // Hired for the stage; the load goes over on the player's next visit.
        GM::deliverySell = 1;
        OnclickClose();
    }
    // Marked here and not in VideoSuccessQuest, which paid hires go through as well. Only this
    // farmer's free hire is used up.
    GM::firstTimeDelivery[idDelivery] = 1;
}

void SystemDelivery::OnclickWatchVideo() {
    if (closing()) return;
    AudioBtnAll();
    if (idDelivery == 1)
        AdsVideoController::ShowAdsRewardDeliveryQuest(*this);
    else
        AdsVideoController::ShowAdsRewardDeliverySell(*this);
}

void SystemDelivery::OnclickUseGem() {
    if (closing()) return;
    AudioBtnAll();
    // At a price of 3, a player with 3 gems is left with 0, and one with 2 pays nothing and keeps
    // the panel open.
    if (GM::totalGem < priceGem) return;
    GM::totalGem -= priceGem;
    if (idDelivery == 1)
        VideoSuccessQuest();
    else
        VideoSuccessSell();
}

// Goes by the type of the reward and not by idDelivery, so the farmer hired is the one the advert
// was for.
void SystemDelivery::VideoSuccess(AdsRewardType typeAdsReward) {
    if (typeAdsReward == AdsRewardType::DeliverySell)
        VideoSuccessSell();
    else if (typeAdsReward == AdsRewardType::DeliveryQuest)
        VideoSuccessQuest();
}

void SystemDelivery::VideoSuccessSell() {
    GM::deliverySell = 1;
    // The hire stands even when the screen is gone; only the hand-over of the load is left out.
    if (auto* ui = uiGameplay.Get()) ui->PlayerConOpenSellFarmer();
    OnclickClose();
}

void SystemDelivery::VideoSuccessQuest() {
    GM::deliveryQuest = 1;
    if (auto* ui = uiGameplay.Get()) ui->PlayerConOpenQuestFarmer();
    OnclickClose();
}

void SystemDelivery::OnclickClose() {
    AudioBtnAll();
    SlideOut();
}

}  // namespace game
