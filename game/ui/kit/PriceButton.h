#pragma once

// A button that buys with coins, gems or an advert and shows its price; an advert button reads
// "Watch" beside the advert mark, so it never passes for a gift. While the price cannot be paid
// (too few coins or gems, no advert ready) the whole button, price and icon too, is dimmed and lets
// taps through; it checks again every frame, so it lights up as soon as the money is there.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class PriceButton : public engine::Component {
  public:
    enum class Currency { Coin, Gem, Advert };

    // The tint of the price and icon of a button that cannot pay, as the button tints its art.
    static constexpr engine::Color kDimmed{0.78f, 0.78f, 0.78f, 0.5f};
    // The term an advert button shows.
    static constexpr const char* kWatchTerm = "General/Watch";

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
    // Sizes the button and places its icon and price for that size (the icon at the left end).
    void Layout(engine::Vec2 size);
    // A locked button stays dimmed whatever the wallet: what it buys is not on offer yet.
    void SetLocked(bool locked);
    bool dimmed() const { return dimmed_; }

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

  private:
    bool dimmed_ = false;
    bool locked_ = false;
};

}  // namespace game
