#include "game/offers/SystemWatchGem.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/services/AdsVideoController.h"
#include "game/ui/kit/PriceButton.h"

namespace game {

void SystemWatchGem::SetBaseGem(int _baseGem) {
    baseGem = _baseGem;
    gemX = _baseGem * amount;
    if (textBeforeAfter.size() > 0)
        if (auto* t = textBeforeAfter[0].Get()) t->text = std::string("x").append(std::to_string(baseGem));
    if (textBeforeAfter.size() > 1)
        if (auto* t = textBeforeAfter[1].Get()) t->text = std::string("x").append(std::to_string(gemX));
    auto* loc = engine().GetService<engine::Localization>();
    // An advert button says it is one: "Watch x3", beside the advert mark.
    if (auto* t = textGem.Get())
        t->text = (loc ? loc->GetText(PriceButton::kWatchTerm) : "Watch") + " x" + std::to_string(amount);
}

void SystemWatchGem::Start() { SlideIn(kOfferY, Dim::NoBlades); }

// Adds just the difference, as the base gems were already given: 5 gems at 15 in all add 10.
// Subtracting in 64 bits avoids int overflow.
void SystemWatchGem::GrantBonus(int base, int x) {
    Saturating::AddTo(GameManager::totalGem, static_cast<std::int64_t>(x) - base);
}

void SystemWatchGem::OnclickWatchVideo() {
    AudioBtnAll();
    if (closing()) return;
    AdsVideoController::ShowAdsRewardBonusGem(*this);
    // The panel goes at once; the gems must still reach a player who watches to the end.
    if (!paid_) {
        int base = baseGem, x = gemX;
        AdsVideoController::LeavePayout(AdsRewardType::BonusGem, [base, x] { GrantBonus(base, x); });
    }
    OnclickClose();
}

void SystemWatchGem::VideoSuccess(AdsRewardType) {
    if (paid_) return;
    paid_ = true;
    GrantBonus(baseGem, gemX);
}

void SystemWatchGem::OnclickClose() { SlideOut(); }

}  // namespace game
