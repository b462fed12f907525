#pragma once

// The idle factory's panel. Units are made on the wall clock, up to the store's limit: an open
// panel counts down second by second, and whatever time passed while it was shut (the game
// closed included) is paid out at once on opening, measured from when the last unit was made.
// Selling flies the coins to the player; gems buy the next product and the speed, quality and
// capacity upgrades.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/factory/FactoryTuning.h"
#include "game/ui/kit/SlidePanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class PriceButton;
class TabStrip;
class UpgradeLine;

class SystemFactory final : public SlidePanel {
  public:
    static constexpr const char* kPath = "UIGameplay/systemFactory";
    // The tab buttons and contents: 0 production, 1 upgrades.
    engine::Handle<TabStrip> tabs;
    std::vector<engine::Handle<engine::Transform>> allProduct;
    engine::Handle<engine::Transform> selected;
    engine::Handle<engine::Image> imgProduct;
    std::vector<std::string> spriteProduct;
    std::vector<engine::Handle<engine::GameObject>> buttonBuyProduct, checkBuyProduct;
    std::vector<engine::Handle<engine::Text>> textBuyProduct;
    // Per slot: the gem button that shows the product's price.
    std::vector<engine::Handle<PriceButton>> textPriceAllProduct;
    engine::Handle<engine::Image> slideCapacity;
    engine::Handle<engine::Text> textSell;
    engine::Handle<engine::Text> textCapacityFactory;
    // The speed, quality and capacity lines: gem price, level bar, cap mark and button each.
    std::vector<engine::Handle<UpgradeLine>> lineUpgradeFactory;
    // The designers' products (gem price and coins per unit), times, bonuses and upgrade prices.
    FactoryTuning tuning;
    std::vector<int> priceUpgradeFactory = std::vector<int>(3, 0);
    float timeMake = 0;
    float timeMakeMax = 10;
    int maxProduct = 100;
    float percentSell = 0;
    int priceSell = 0, priceSellPercent = 0;
    // Unix milliseconds of the clock when the panel opened.
    std::int64_t Timenow = 0;

    // What opening the factory credits for the time it stood closed.
    struct CatchUp {
        int amount = 0;
        float timeMake = 0;
        // The saved time becomes now.
        bool stamp = false;
    };
    // The units made in `elapsedSeconds` on top of `amount`, up to `max`, and the countdown left. A
    // negative time (a clock set back) credits nothing and starts the count again from now; any
    // time beyond what fills the store fills it and no more, so no clock can mint units.
    static CatchUp Credit(int amount, int max, float timeMakeMax, std::int64_t elapsedSeconds);
    // The units the store would hold if the panel opened now, for players deciding whether to walk
    // over (the bot).
    static int StoredNow(const FactoryTuning& tuning, std::int64_t nowUnixMs);
    // The saved time of the last unit, as unix milliseconds; nothing for no value or a bad text.
    static std::optional<std::int64_t> SavedTime();

    void Start() override;

    void CalculatorAll();
    void CalculatorMax();
    void CalculatorTimeMakeProduct();
    void CalculatorPercentSell();
    void SetProductAfterTime();
    void RunTimeInvoke();
    void MakeProduct();
    void SetTextCapacity();
    void SetTextProduct();
    void SetText();

    void OnclickBtnAll(int id);
    void OnclickBuyProduct();
    void OnclickSell();
    void OnclickUpSpdFactory();
    void OnclickUpQuality();
    void OnclickUpCapacity();
    void UpgradeSpdFactorySuccess();
    void UpgradeQualitySuccess();
    void UpgradeCapacitySuccess();
    void OnclickClose();

  private:
    std::int64_t NowMs();
    void StampNow();
    // Pays the gem price of upgrade line i below its cap; false when it cannot.
    bool PayUpgrade(int line);
};

}  // namespace game
