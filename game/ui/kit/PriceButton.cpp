/*
 * Keeps a button's look in step with what the player can pay. Refresh combines the lock with
 * CanPay, then writes the label, the button's state and the tints; it runs on enabling and every
 * frame, so coins, gems and advert readiness are polled and no one has to report a change. Set
 * changes what is asked for, while Layout only deals with places and sizes.
 */
#include "game/ui/kit/PriceButton.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/services/AdvertService.h"
#include "engine/ui/RectTransform.h"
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

// Having exactly the price is enough. An advert ignores the price and depends on a rewarded advert
// being ready; without the advert service it cannot be paid.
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
    // Reached only by a value outside the enum, which counts as not payable.
    return false;
}

void PriceButton::Refresh() {
    if (auto* t = textPrice.Get()) {
        if (currency == Currency::Advert) {
            auto* loc = engine().GetService<engine::Localization>();
            t->text = loc ? loc->GetText(kWatchTerm) : "Watch";
        } else {
            t->text = std::to_string(price);
        }
    }
    bool pay = !locked_ && CanPay();
    // The state is written only when it differs, since this runs every frame.
    if (auto* b = button.Get(); b && b->interactable() != pay) b->SetInteractable(pay);
    // The button tints only its art: the price and the icon are dimmed with it here, so a price
    // out of reach reads as one.
    dimmed_ = !pay;
    engine::Color tint = pay ? engine::Color::White() : kDimmed;
    if (auto* t = textPrice.Get()) t->SetTint(tint);
    if (auto* i = icon.Get()) i->SetTint(tint);
}

// The lock is kept apart from the price, so unlocking goes straight back to what the wallet
// allows.
void PriceButton::SetLocked(bool locked) {
    locked_ = locked;
    Refresh();
}

void PriceButton::Layout(engine::Vec2 size) {
    if (auto* r = GetComponent<engine::RectTransform>()) r->sizeDelta = size;
    // A narrow button (an advert beside a coin price) keeps its room for the word: tighter edges and
    // a smaller mark.
    const bool narrow = size.x < 260;
    // At 280 x 110 the icon is 63.8 wide and the text gets 162.2 units from x 95.8. At 200 x 110
    // the narrow set gives a 55 icon and 115 units from x 73.
    float iconSide = size.y * (narrow ? 0.5f : 0.58f);
    float edge = narrow ? 14.0f : 24.0f;
    float textLeft = edge + iconSide + (narrow ? 4.0f : 8.0f), textWidth = size.x - textLeft - (narrow ? 12.0f : 22.0f);
    if (auto* i = icon.Get())
        if (auto* r = i->GetComponent<engine::RectTransform>()) {
            // Icon and text are raised by a twentieth of the height to sit on the button's face,
            // as ArtButton does with its label.
            r->anchoredPosition = {edge + iconSide / 2, size.y * 0.05f};
            r->sizeDelta = {iconSide, iconSide};
        }
    if (auto* t = textPrice.Get())
        if (auto* r = t->GetComponent<engine::RectTransform>()) {
            r->anchoredPosition = {textLeft + textWidth / 2, size.y * 0.05f};
            r->sizeDelta = {textWidth, size.y * 0.62f};
        }
}

}  // namespace game
