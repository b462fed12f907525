/*
 * Keeps a price button's art, text and pressable state in step with its currency and the player's
 * funds. Set stores the currency and price, swaps the art and calls Refresh, which also runs on
 * enable and every frame and takes its answer from CanPay. The parts are reached through handles,
 * so a missing one is skipped.
 */
#include "game/ui/kit/PriceButton.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/services/AdvertService.h"
#include "game/core/GameManager.h"
#include "game/services/AdsVideoController.h"

namespace game {

const char* PriceButton::BackOf(Currency c) {
    switch (c) {
        case Currency::Coin:
            return "art/ui/kit/price_coin.svg";
        case Currency::Gem:
            return "art/ui/kit/price_gem.svg";
        case Currency::Advert:
            return "art/ui/kit/price_ad.svg";
    }
    return "";
}

const char* PriceButton::IconOf(Currency c) {
    switch (c) {
        case Currency::Coin:
            return "art/ui/icon_coin.svg";
        case Currency::Gem:
            return "art/ui/icon_gem.svg";
        case Currency::Advert:
            return "art/ui/icon_ad_video.svg";
    }
    return "";
}

void PriceButton::Set(Currency newCurrency, int newPrice) {
    currency = newCurrency;
    price = newPrice;
    if (auto* b = back.Get()) b->sprite = BackOf(currency);
    if (auto* i = icon.Get()) i->sprite = IconOf(currency);
    Refresh();
}

// Having exactly the price is enough: 50 coins pay a price of 50, 49 do not. An advert ignores
// price and needs the service and a ready rewarded advert.
bool PriceButton::CanPay() const {
    switch (currency) {
        case Currency::Coin:
            return GameManager::totalCoin >= price;
        case Currency::Gem:
            return GameManager::totalGem >= price;
        case Currency::Advert: {
            auto* ads = engine().GetService<engine::AdvertService>();
            return ads && ads->IsRewardedReady(AdsVideoController::adRewardUnitId);
        }
    }
    return false;
}

void PriceButton::Refresh() {
    if (auto* t = textPrice.Get()) {
        if (currency == Currency::Advert) {
            auto* loc = engine().GetService<engine::Localization>();
            t->text = loc ? loc->GetText("General/Free") : "Free";
        } else {
            t->text = std::to_string(price);
        }
    }
    if (auto* b = button.Get()) {
        bool pay = CanPay();
        // Refresh runs every frame, so the button is touched just when its state changes.
        if (b->interactable() != pay) b->SetInteractable(pay);
    }
}

}  // namespace game
