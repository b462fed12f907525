/*
 * Runs the factory panel over state kept in GameManager: the units stored, the saved time that
 * counting starts from, and the product, speed, quality and capacity levels in
 * levelUpgradeFactory[0] to [3]. Start turns the levels into working values, credits the time
 * spent closed and starts a one-second tick that makes further units. Clicks change the saved
 * state first and then refresh the derived values and texts; sales and upgrades charge from those
 * derived values, so they have to be fresh. Credit holds the catch-up arithmetic alone, which lets
 * StoredNow use it without a panel.
 */
#include "game/factory/SystemFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/io/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/core/TimeStamp.h"
#include "game/factory/FactoryTuning.h"
#include "game/ui/IGameplayScreen.h"
#include "game/ui/kit/PriceButton.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"

namespace game {

namespace {
using GM = GameManager;

constexpr engine::Vec2 kSelectedAt{8.5f, 0};

// Gives null both for an index past the list and for an empty handle, so callers need one check. A
// negative int becomes a huge size_t and gives null as well.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Reads a per-level list with the level held inside it: with six entries, level 9 reads entry 5
// and level -1 reads entry 0. The fallback serves an empty list alone.
template <class T>
T Level(const std::vector<T>& byLevel, int level, T fallback) {
    if (byLevel.empty()) return fallback;
    return byLevel[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(byLevel.size()) - 1))];
}

// Whole seconds from `saved` to `now`; both lie within the clock's range, so the difference fits.
std::int64_t SecondsBetween(std::int64_t saved, std::int64_t now) {
    // The division drops the fraction towards zero: 1999 ms count as 1 second, and a clock set
    // back by 500 ms gives 0, which Credit does not treat as going back.
    return (engine::ClampUnixMs(now) - engine::ClampUnixMs(saved)) / 1000;
}

// What the factory holds at its capacity level, which comes from the store and may be any int.
int Capacity(const FactoryTuning& t) {
    // Multiplied in 64 bits, where two ints cannot overflow, before the sum is brought back to an
    // int.
    return Saturating::Add(GM::maxProduct, std::int64_t{GM::levelUpgradeFactory[3]} * t.upCapacityFactory);
}

// The product owned, within the designed list (a save from another list may say more).
int Product(size_t products) {
    // An empty list is answered first, because clamp must not be given an upper bound of -1 below
    // its lower bound of 0.
    return products == 0 ? 0 : std::clamp(GM::levelUpgradeFactory[0], 0, static_cast<int>(products) - 1);
}

}  // namespace

// Works on its arguments alone and leaves saving to the caller. With 3 units stored, a limit of
// 100, 10 seconds a unit and 37 seconds gone, it makes 3 more, returns 6 units with 3 seconds left
// on the countdown, and asks for a new stamp.
SystemFactory::CatchUp SystemFactory::Credit(int amount, int max, float timeMakeMax, std::int64_t elapsedSeconds) {
    CatchUp c{std::max(amount, 0), timeMakeMax, false};
    // Without a positive time per unit the divisions below have no meaning, so the amount comes
    // back unchanged.
    if (timeMakeMax <= 0) return c;
    if (elapsedSeconds < 0) {
        // The clock went back: nothing was made, and the count starts again from the clock's now.
        c.stamp = true;
        return c;
    }
    double e = static_cast<double>(elapsedSeconds);
    double made = std::floor(e / timeMakeMax);
    // What remains of the unit in progress: 37 seconds at 10 a unit are 7 into the next one, so 3
    // are left.
    float partial = timeMakeMax - static_cast<float>(std::floor(std::fmod(e, timeMakeMax)));
    // Not one unit is finished, so no stamp is asked for: the saved time stays, and the next
    // opening counts these seconds again as part of a longer wait.
    if (made < 1) {
        c.timeMake = partial;
        return c;
    }
    // Compared in doubles: years of elapsed time are far more units than an int holds.
    if (static_cast<double>(c.amount) + made < static_cast<double>(max)) {
        c.amount += static_cast<int>(made);
        c.timeMake = partial;
    } else {
        // The store is full and the surplus is dropped: 95 units and 20 made against a limit of
        // 100 give 100, with a whole countdown ahead. A negative limit gives an empty store.
        c.amount = std::max(max, 0);
        c.timeMake = timeMakeMax;
    }
    c.stamp = true;
    return c;
}

std::optional<std::int64_t> SystemFactory::SavedTime() {
    if (!GM::saveTimeMakeProduct || GM::saveTimeMakeProduct->empty()) return std::nullopt;
    return TimeStamp::ToUnixMillis(*GM::saveTimeMakeProduct);
}

// Takes the same steps as SetProductAfterTime but writes nothing back, so it can be asked at any
// moment. The fallback of 10 seconds matches the panel's initial timeMakeMax, and with no saved
// time the stored amount is returned as it is.
int SystemFactory::StoredNow(const FactoryTuning& t, std::int64_t nowUnixMs) {
    int max = Capacity(t);
    float tmm = Level(t.timeMakeProduct, GM::levelUpgradeFactory[1], 10.0f);
    std::optional<std::int64_t> saved = SavedTime();
    std::int64_t elapsed = saved ? SecondsBetween(*saved, nowUnixMs) : 0;
    return Credit(GM::amountProduct, max, tmm, elapsed).amount;
}

// The order matters: the catch-up needs the limit and the time per unit from CalculatorAll, and
// the production tab is drawn last so that it shows the units just credited.
void SystemFactory::Start() {
    CalculatorAll();
    SlideIn(kTallY, Dim::WithBlades);
    SetProductAfterTime();
    OnclickBtnAll(0);
}

void SystemFactory::CalculatorAll() {
    CalculatorMax();
    CalculatorTimeMakeProduct();
    CalculatorPercentSell();
}

void SystemFactory::CalculatorMax() { maxProduct = Capacity(tuning); }

void SystemFactory::CalculatorTimeMakeProduct() {
    // The current value is its own fallback, so an empty list leaves it alone.
    timeMakeMax = Level(tuning.timeMakeProduct, GM::levelUpgradeFactory[1], timeMakeMax);
}

void SystemFactory::CalculatorPercentSell() {
    percentSell = Level(tuning.percentSellProduct, GM::levelUpgradeFactory[2], percentSell);
}

std::int64_t SystemFactory::NowMs() {
    auto* clock = engine().GetService<engine::Clock>();
    if (!clock) return 0;
    engine::LocalDateTime now = clock->Now();
    // A test clock may be set anywhere; the stamps' arithmetic wants the clock's range.
    return engine::ClampUnixMs(
        std::clamp(now.unixSeconds, engine::kEarliestUnixMs / 1000, engine::kLatestUnixMs / 1000) * 1000 +
        now.millisecond);
}

void SystemFactory::StampNow() { GM::saveTimeMakeProduct = TimeStamp::FromUnixMillis(NowMs()); }

void SystemFactory::SetProductAfterTime() {
    Timenow = NowMs();
    // Read before the stamp below, so a first opening counts no elapsed time and begins with a
    // whole countdown.
    std::optional<std::int64_t> saved = SavedTime();
    // Unset until now, the factory starts counting from its first opening.
    if (!saved) StampNow();
    std::int64_t elapsed = saved ? SecondsBetween(*saved, Timenow) : 0;
    CatchUp c = Credit(GM::amountProduct, maxProduct, timeMakeMax, elapsed);
    GM::amountProduct = c.amount;
    timeMake = c.timeMake;
    if (c.stamp) StampNow();
    RunTimeInvoke();
}

void SystemFactory::RunTimeInvoke() {
    // Sales and capacity upgrades call this again; without the cancel each call would add another
    // tick and the countdown would run faster.
    CancelInvoke("MakeProduct");
    InvokeRepeating("MakeProduct", 0, 1, [this] { MakeProduct(); });
}

void SystemFactory::MakeProduct() {
    // The countdown stands still while the store is full and goes on once a sale or a capacity
    // upgrade makes room.
    if (GM::amountProduct >= maxProduct) return;
    timeMake -= 1;
    // The tick takes whole seconds, so a time of 9.5 is up on the tenth tick.
    if (timeMake > 0) return;
    timeMake = timeMakeMax;
    ++GM::amountProduct;
    // Each unit moves the saved time forward, so the next opening does not credit the seconds that
    // made it a second time.
    StampNow();
    SetTextCapacity();
}

// Besides the texts, this sets priceSell and priceSellPercent, which OnclickSell pays out. For 40
// units at 5 coins and a bonus of 10 percent they are 200 and 20, and the text reads 200 with
// (+20) in green.
void SystemFactory::SetTextCapacity() {
    int p = Product(tuning.products.size());
    int unit = tuning.products.empty() ? 0 : tuning.products[p].priceSell;
    priceSell = Saturating::Mul(GM::amountProduct, unit);
    priceSellPercent = Saturating::Truncate(percentSell * static_cast<float>(priceSell) / 100.0f);
    if (auto* t = textSell.Get()) {
        t->text = std::to_string(priceSell);
        if (priceSellPercent != 0) t->text += "<color=#14FF0B>(+" + std::to_string(priceSellPercent) + ")</color>";
    }
    if (auto* t = textCapacityFactory.Get())
        t->text = std::to_string(GM::amountProduct) + "/" + std::to_string(maxProduct);
    if (auto* bar = slideCapacity.Get())
        bar->fillAmount =
            maxProduct > 0 ? std::min(1.0f, static_cast<float>(GM::amountProduct) / static_cast<float>(maxProduct)) : 0;
}

// Draws the products as a ladder around the owned one, p: slots up to p are ticked, slot p + 1
// shows its price button, and those after it hide button, tick and income. Owning product 1 of
// four ticks slots 0 and 1, offers slot 2 and blanks slot 3.
void SystemFactory::SetTextProduct() {
    int p = Product(tuning.products.size());
    if (auto* s = selected.Get(); s && At(allProduct, p)) {
        // Each slot's first child is an empty holder drawn before the slot's content: the
        // highlight goes in there, behind the picture and texts.
        engine::Transform* slot = At(allProduct, p);
        engine::Transform* behind = slot->childCount() > 0 ? slot->GetChild(0) : slot;
        s->SetParent(behind, false);
        s->SetLocalScale({1, 1, 1});
        if (auto* r = s->gameObject().GetComponent<engine::RectTransform>()) r->anchoredPosition = kSelectedAt;
    }
    if (auto* img = imgProduct.Get(); img && p < static_cast<int>(spriteProduct.size())) img->sprite = spriteProduct[p];
    auto income = [this](int i) {
        auto* t = At(textBuyProduct, i);
        if (!t) return;
        auto* term = t->GetComponent<engine::LocalizedText>();
        // A slot that was beyond the offered one has had this component destroyed below, so it is
        // added again when the slot's turn comes.
        if (!term) term = t->gameObject().AddComponent<engine::LocalizedText>();
        int value = i < static_cast<int>(tuning.products.size()) ? tuning.products[i].priceSell : 0;
        term->SetTerm("Product/Income", std::to_string(value));
    };
    for (int i = 0; i < static_cast<int>(buttonBuyProduct.size()); ++i) {
        if (i <= p) {
            SetShown(At(buttonBuyProduct, i), false);
            SetShown(At(checkBuyProduct, i), true);
            income(i);
        } else if (i == p + 1) {
            SetShown(At(buttonBuyProduct, i), true);
            income(i);
            if (auto* b = At(textPriceAllProduct, i); b && i < static_cast<int>(tuning.products.size()))
                b->Set(PriceButton::Currency::Gem, tuning.products[i].priceGem);
            SetShown(At(checkBuyProduct, i), false);
        } else {
            SetShown(At(buttonBuyProduct, i), false);
            if (auto* t = At(textBuyProduct, i)) {
                // The component goes along with the text, so that no term is left on the label to
                // fill it again.
                if (auto* term = t->GetComponent<engine::LocalizedText>()) engine().Destroy(term);
                t->text.clear();
            }
            SetShown(At(checkBuyProduct, i), false);
        }
    }
}

// Works out the prices that PayUpgrade charges, so it has to run before an upgrade is bought and
// again after each level gained. Opening the upgrades tab does the first, the success methods the
// second.
void SystemFactory::SetText() {
    priceUpgradeFactory.resize(3, 0);
    for (int i = 0; i < 3; ++i) {
        // Entry 0 holds the owned product, so line i has its level at i + 1.
        int level = GM::levelUpgradeFactory[i + 1];
        UpgradeLine* line = At(lineUpgradeFactory, i);
        // At the cap the mark stands where the button was.
        if (line) line->SetLevel(level, tuning.maxLevelUpFactory);
        if (level >= tuning.maxLevelUpFactory) continue;
        // With a base of 10 and a rise of 5, level 3 costs 10 + 5 x 3 = 25 gems.
        priceUpgradeFactory[i] =
            Saturating::Add(i < static_cast<int>(tuning.priceBase.size()) ? tuning.priceBase[i] : 0,
                            std::int64_t{tuning.priceUp} * level);
        if (!line) continue;
        if (auto* buy = line->buy.Get()) buy->Set(PriceButton::Currency::Gem, priceUpgradeFactory[i]);
        line->Offer(true, false);
    }
}

void SystemFactory::OnclickBtnAll(int id) {
    if (closing()) return;
    AudioBtnAll();
    if (auto* t = tabs.Get()) t->Select(id);
    // Just the tab being opened is refreshed; the other one is brought up to date when it is
    // selected in turn.
    if (id == 0) {
        SetTextProduct();
        SetTextCapacity();
    } else if (id == 1) {
        SetText();
    }
}

void SystemFactory::OnclickBuyProduct() {
    // Clicks that arrive while the panel slides out are dropped, so nothing is bought during the
    // slide.
    if (closing()) return;
    AudioBtnAll();
    // The saved level may be any int: adding with saturation keeps the largest from wrapping, and
    // the range check then refuses whatever lies outside the list, the step past the last product
    // included.
    int next = Saturating::Add(GM::levelUpgradeFactory[0], 1);
    if (next < 0 || next >= static_cast<int>(tuning.products.size())) return;
    if (GM::totalGem < tuning.products[next].priceGem) return;
    GM::totalGem -= tuning.products[next].priceGem;
    Saturating::AddTo(GM::levelUpgradeFactory[0], 1);
    SetTextProduct();
    SetTextCapacity();
}

void SystemFactory::OnclickSell() {
    if (closing()) return;
    AudioBtnAll();
    if (GM::amountProduct <= 0) return;
    // Refreshes both prices from the present amount, since the sale is paid from them.
    SetTextCapacity();
    // The sum is kept before the store is emptied, because the second SetTextCapacity sets both
    // prices back to zero.
    int coins = Saturating::Add(priceSell, priceSellPercent);
    GM::amountProduct = 0;
    SetTextCapacity();
    RunTimeInvoke();
    if (auto* ui = uiGameplay.Get()) ui->PlayerConDropCoin(coins);
    OnclickClose();
}

// Takes the gems but leaves the level alone, so a caller that gets true must raise it at once. The
// cap is tested first, because SetText works out no price for a line that has reached it.
bool SystemFactory::PayUpgrade(int line) {
    if (GM::levelUpgradeFactory[line + 1] >= tuning.maxLevelUpFactory) return false;
    if (GM::totalGem < priceUpgradeFactory[line]) return false;
    GM::totalGem -= priceUpgradeFactory[line];
    return true;
}

void SystemFactory::OnclickUpSpdFactory() {
    if (closing()) return;
    AudioBtnAll();
    if (PayUpgrade(0)) UpgradeSpdFactorySuccess();
}

void SystemFactory::OnclickUpQuality() {
    if (closing()) return;
    AudioBtnAll();
    if (PayUpgrade(1)) UpgradeQualitySuccess();
}

void SystemFactory::OnclickUpCapacity() {
    if (closing()) return;
    AudioBtnAll();
    if (PayUpgrade(2)) UpgradeCapacitySuccess();
}

// The unit in progress keeps the countdown it started with; the shorter time applies from the next
// one.
void SystemFactory::UpgradeSpdFactorySuccess() {
    Saturating::AddTo(GM::levelUpgradeFactory[1], 1);
    CalculatorTimeMakeProduct();
    SetText();
}

void SystemFactory::UpgradeQualitySuccess() {
    Saturating::AddTo(GM::levelUpgradeFactory[2], 1);
    CalculatorPercentSell();
    SetText();
}

void SystemFactory::UpgradeCapacitySuccess() {
    Saturating::AddTo(GM::levelUpgradeFactory[3], 1);
    // The limit has to rise before the tick restarts, as MakeProduct does nothing while the store
    // is at maxProduct.
    CalculatorMax();
    RunTimeInvoke();
    SetText();
}

void SystemFactory::OnclickClose() {
    AudioBtnAll();
    SlideOut();
}

}  // namespace game
