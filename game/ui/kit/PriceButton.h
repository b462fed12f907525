#pragma once

// A button that buys with coins, gems or an advert and shows its price (an advert shows "Free").
// While the price cannot be paid (too few coins or gems, no advert ready) it is dimmed and lets
// taps through; it checks again every frame, so it lights up as soon as the money is there.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class PriceButton : public engine::Component {
  public:
    enum class Currency { Coin, Gem, Advert };

    Currency currency = Currency::Coin;
    int price = 0;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> textPrice;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> back;

    // The art of each currency: button and icon.
    static const char* BackOf(Currency currency);
    static const char* IconOf(Currency currency);

    void Set(Currency newCurrency, int newPrice);
    bool CanPay() const;
    // Shows the price and dims the button when it cannot be paid.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
};

}  // namespace game
