/*
 * Runs the panel that sells level upgrades for coins or adverts and evolves the blades. Drawing a
 * tab turns the levels held in GameManager into prices and stores the price of each line below its
 * cap. A coin tap goes through Pay, a watched advert comes back through VideoSuccess, and both end
 * in the same success methods, which raise the level, redraw the tab and play the effect. Blade
 * levels also feed CheckEvolve, which swaps the lines for the evolve view. A line has to be drawn
 * before it is paid for, because Pay charges the stored price.
 */
#include "game/upgrade/SystemUpgrade.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/harvest/FruitController.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AudioController.h"
#include "game/ui/IGameplayScreen.h"
#include "game/ui/kit/PriceButton.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"
#include "game/upgrade/UpgradeTuning.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
using GM = GameManager;

// Added to the player's y position, so the burst appears a little above the player's origin.
constexpr float kBurstRise = 0.3f;
constexpr float kBurstScale = 1.2f;
constexpr float kEvolveBurstScale = 2.4f;
constexpr float kBurstSeconds = 1.0f;
constexpr float kPopupGrowSeconds = 0.35f;

// A list shorter than expected yields nullptr, the same as an empty handle, so callers need one
// null test for both cases.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// The overload for tuning numbers: a missing entry counts as 0, so a short price list adds nothing
// to the sum.
int At(const std::vector<int>& v, size_t i) { return i < v.size() ? v[i] : 0; }

// A term with its value, following the language.
void SetTerm(engine::Text* t, const std::string& term, int value) {
    if (!t) return;
    // A text without a LocalizedText component keeps what it shows; the value is handed over as a
    // string to go with the term.
    if (auto* l = t->GetComponent<engine::LocalizedText>()) l->SetTerm(term, std::to_string(value));
}

// The damage of one hit at evolution e, outside max power.
int HitAt(int e) { return FruitController::Damage(false, e); }

}  // namespace

// With base 100, up 50 and n 3, steps is 3 * 4 / 2 = 6 and the price is 100 + 50 * 6 = 400. At n 0
// the price is the base alone, and a negative n counts as 0.
int SystemUpgrade::LinePrice(int base, int up, int n) {
    std::int64_t k = std::max(n, 0);
    // Needs 64 bits: for k at INT_MAX the product is about 4.6e18, which still fits below
    // INT64_MAX.
    std::int64_t steps = k * (k + 1) / 2;
    // A price past the int range is out of reach anyway: it stops there rather than wrapping.
    if (up > 0 && steps > (INT64_MAX - INT_MAX) / up) return INT_MAX;
    // For a positive up, the test above left INT_MAX of headroom, so adding the base cannot
    // overflow before the clamp.
    return Saturating::Clamp(static_cast<std::int64_t>(base) + static_cast<std::int64_t>(up) * steps);
}

int SystemUpgrade::PriceBlade(const UpgradeTuning& t, int line) {
    int n = Saturating::Add(GM::levelUpgradeBlade[line + 1],
                            static_cast<std::int64_t>(t.maxLevelUpBlade) * GM::levelUpgradeBlade[0]);
    return LinePrice(At(t.priceBase, line), t.priceUp, n);
}

// The base is the sum of two lists. priceBase is shared with the blade and delivery prices, so
// changing one of its entries moves the line with that index on the other tabs too.
int SystemUpgrade::PriceCapacity(const UpgradeTuning& t, int line) {
    return LinePrice(At(t.priceBase, line) + At(t.priceBaseCapacity, line), t.priceUp, GM::levelUpgradeCapacity[line]);
}

int SystemUpgrade::PriceDelivery(const UpgradeTuning& t, int line) {
    return LinePrice(At(t.priceBase, line) + At(t.priceBaseDelivery, line), t.priceUp, GM::levelUpgradeDelivery[line]);
}

// The blade tab is drawn through the ordinary tab handler, which also stores the first prices.
// CheckEvolve then decides whether those lines or the evolve view are seen.
void SystemUpgrade::Start() {
    SlideIn(kOpenY, Dim::WithBlades);
    OnclickBtnAll(0);
    CheckEvolve();
    SetImageBeforeAfter();
}

// Checked each frame because the button's dimmed state can change while the panel is open; without
// a button the reason stays hidden.
void SystemUpgrade::LateUpdate() {
    PriceButton* evolve = buttonEvolve.Get();
    SetShown(textEvolveWhy.Get() ? &textEvolveWhy->gameObject() : nullptr, evolve && evolve->dimmed());
}

// Redraws the tab on every selection, even when it is already shown. Coins spent on another tab
// may have put a price out of reach, so the buttons and stored prices have to be worked out again.
void SystemUpgrade::OnclickBtnAll(int id) {
    if (closing()) return;
    AudioBtnAll();
    if (auto* t = tabs.Get()) t->Select(id);
    if (id == 0)
        SetText();
    else if (id == 1)
        SetTextCapacity();
    else if (id == 2)
        SetTextDelivery();
}

// At the cap it returns before touching the stored price, which then keeps its old value; Pay
// refuses such a line by its level instead.
void SystemUpgrade::DrawLine(UpgradeLine* line, int level, int cap, int price, int& stored) {
    if (!line) return;
    // Has to come first: atCap() reports what this call has just worked out.
    line->SetLevel(level, cap);
    if (line->atCap()) return;
    stored = price;
    // Short of coins the advert stands in, with the coin price dimmed beside it: the player sees
    // what the advert saves and what to come back with.
    if (auto* buy = line->buy.Get()) buy->Set(PriceButton::Currency::Coin, price);
    // With a price of 450, a player holding 300 coins sees both buttons, while one holding exactly
    // 450 sees the coin button alone.
    line->Offer(true, GM::totalCoin < price);
}

void SystemUpgrade::SetText() {
    // DrawLine takes a reference into this public vector, so it must hold all three entries before
    // the loop.
    priceUpgradeBlade.resize(3, 0);
    for (int i = 0; i < 3; ++i) {
        DrawLine(At(lineBlade, i), GM::levelUpgradeBlade[i + 1], tuning.maxLevelUpBlade, PriceBlade(tuning, i),
                 priceUpgradeBlade[i]);
    }
}

void SystemUpgrade::SetTextCapacity() {
    priceUpgradeCapacity.resize(2, 0);
    for (int i = 0; i < 2; ++i) {
        DrawLine(At(lineCapacity, i), GM::levelUpgradeCapacity[i], tuning.maxLevelUpCapacity, PriceCapacity(tuning, i),
                 priceUpgradeCapacity[i]);
    }
}

void SystemUpgrade::SetTextDelivery() {
    priceUpgradeDelivery.resize(2, 0);
    for (int i = 0; i < 2; ++i) {
        DrawLine(At(lineDelivery, i), GM::levelUpgradeDelivery[i], tuning.maxLevelUpDelivery, PriceDelivery(tuning, i),
                 priceUpgradeDelivery[i]);
    }
}

// Takes the coins and reports success, leaving the level to the caller. The price is the one
// stored at the last draw, so the player pays what the line showed; holding exactly that amount is
// enough.
bool SystemUpgrade::Pay(int level, int cap, int price) {
    if (level >= cap || GM::totalCoin < price) return false;
    GM::totalCoin -= price;
    return true;
}

// The seven coin handlers share this shape: nothing happens while the panel is closing, and the
// level rises only if Pay has taken the coins.
void SystemUpgrade::OnclickUpSpdSpin() {
    if (closing()) return;
    AudioBtnAll();
    if (Pay(GM::levelUpgradeBlade[1], tuning.maxLevelUpBlade, priceUpgradeBlade[0])) UpgradeSpdSpinSuccess();
}

void SystemUpgrade::OnclickUpNumber() {
    if (closing()) return;
    AudioBtnAll();
    if (Pay(GM::levelUpgradeBlade[2], tuning.maxLevelUpBlade, priceUpgradeBlade[1])) UpgradeNumberSuccess();
}

void SystemUpgrade::OnclickUpSize() {
    if (closing()) return;
    AudioBtnAll();
    if (Pay(GM::levelUpgradeBlade[3], tuning.maxLevelUpBlade, priceUpgradeBlade[2])) UpgradeSizeSuccess();
}

void SystemUpgrade::OnclickUpSpdPlayer() {
    if (closing()) return;
    AudioBtnAll();
    if (Pay(GM::levelUpgradeCapacity[0], tuning.maxLevelUpCapacity, priceUpgradeCapacity[0])) UpgradeSpdPlayerSuccess();
}

void SystemUpgrade::OnclickUpCapacity() {
    if (closing()) return;
    AudioBtnAll();
    if (Pay(GM::levelUpgradeCapacity[1], tuning.maxLevelUpCapacity, priceUpgradeCapacity[1])) UpgradeCapacitySuccess();
}

void SystemUpgrade::OnclickUpSpdFarmerSell() {
    if (closing()) return;
    AudioBtnAll();
    if (Pay(GM::levelUpgradeDelivery[0], tuning.maxLevelUpDelivery, priceUpgradeDelivery[0]))
        UpgradeSpdFarmerSellSuccess();
}

void SystemUpgrade::OnclickUpSpdFarmerQuest() {
    if (closing()) return;
    AudioBtnAll();
    if (Pay(GM::levelUpgradeDelivery[1], tuning.maxLevelUpDelivery, priceUpgradeDelivery[1]))
        UpgradeSpdFarmerQuestSuccess();
}

// The id is kept because VideoSuccess receives only the kind of reward, not the line. It is set
// before the advert is requested, so the answer finds the right line.
void SystemUpgrade::OnclickWatchUpBlade(int id) {
    if (closing()) return;
    AudioBtnAll();
    idUpgradeBlade = id;
    AdsVideoController::ShowAdsRewardUpgradeBlade(*this);
}

void SystemUpgrade::OnclickWatchUpCapacity(int id) {
    if (closing()) return;
    AudioBtnAll();
    idUpgradeCapacity = id;
    AdsVideoController::ShowAdsRewardUpgradeCapacity(*this);
}

void SystemUpgrade::OnclickWatchUpDelivery(int id) {
    if (closing()) return;
    AudioBtnAll();
    idUpgradeDelivery = id;
    AdsVideoController::ShowAdsRewardUpgradeDelivery(*this);
}

void SystemUpgrade::OnclickEvolve() {
    if (closing()) return;
    AudioBtnAll();
    AdsVideoController::ShowAdsRewardEvolve(*this);
}

// Does not test closing(), unlike the tap handlers, so a reward that arrives while the panel
// slides out is still granted.
void SystemUpgrade::VideoSuccess(AdsRewardType typeAdsReward) {
    switch (typeAdsReward) {
        case AdsRewardType::UpgradeBlade:
            VideoSuccessBlade();
            break;
        case AdsRewardType::UpgradeCapacity:
            VideoSuccessCapacity();
            break;
        case AdsRewardType::EvolveBlade:
            VideoSuccessEvolve();
            break;
        case AdsRewardType::UpgradeDelivery:
            VideoSuccessDelivery();
            break;
        default:
            break;
    }
}

void SystemUpgrade::VideoSuccessBlade() { BladeSuccess(idUpgradeBlade); }
void SystemUpgrade::VideoSuccessCapacity() { CapacitySuccess(idUpgradeCapacity); }
void SystemUpgrade::VideoSuccessDelivery() { DeliverySuccess(idUpgradeDelivery); }

// An id outside the known lines grants nothing.
void SystemUpgrade::BladeSuccess(int line) {
    if (line == 0)
        UpgradeSpdSpinSuccess();
    else if (line == 1)
        UpgradeNumberSuccess();
    else if (line == 2)
        UpgradeSizeSuccess();
}

void SystemUpgrade::CapacitySuccess(int line) {
    if (line == 0)
        UpgradeSpdPlayerSuccess();
    else if (line == 1)
        UpgradeCapacitySuccess();
}

void SystemUpgrade::DeliverySuccess(int line) {
    if (line == 0)
        UpgradeSpdFarmerSellSuccess();
    else if (line == 1)
        UpgradeSpdFarmerQuestSuccess();
}

// The level rises first, since the redraw computes the next price from it. CheckEvolve follows in
// each blade upgrade because any of the three lines may be the last to pass the threshold.
void SystemUpgrade::UpgradeSpdSpinSuccess() {
    Saturating::AddTo(GM::levelUpgradeBlade[1], 1);
    if (auto* ui = uiGameplay.Get()) ui->BladeConUpgradeSpdSpin();
    SetText();
    CheckEvolve();
    InstaceEff();
}

void SystemUpgrade::UpgradeNumberSuccess() {
    Saturating::AddTo(GM::levelUpgradeBlade[2], 1);
    if (auto* ui = uiGameplay.Get()) ui->BladeConUpgradeNumber();
    SetText();
    CheckEvolve();
    InstaceEff();
}

void SystemUpgrade::UpgradeSizeSuccess() {
    Saturating::AddTo(GM::levelUpgradeBlade[3], 1);
    if (auto* ui = uiGameplay.Get()) ui->BladeConUpgradeSize();
    SetText();
    CheckEvolve();
    InstaceEff();
}

// No CheckEvolve here: the evolution depends on blade levels alone.
void SystemUpgrade::UpgradeSpdPlayerSuccess() {
    Saturating::AddTo(GM::levelUpgradeCapacity[0], 1);
    SetTextCapacity();
    if (auto* ui = uiGameplay.Get()) ui->JoytickUpgradeSpeed();
    InstaceEff();
}

void SystemUpgrade::UpgradeCapacitySuccess() {
    Saturating::AddTo(GM::levelUpgradeCapacity[1], 1);
    SetTextCapacity();
    if (auto* ui = uiGameplay.Get()) ui->PlayerConSetMaxCapacity();
    InstaceEff();
}

// The farmers read their levels when the next map is built.
void SystemUpgrade::UpgradeSpdFarmerSellSuccess() {
    Saturating::AddTo(GM::levelUpgradeDelivery[0], 1);
    SetTextDelivery();
    InstaceEff();
}

void SystemUpgrade::UpgradeSpdFarmerQuestSuccess() {
    Saturating::AddTo(GM::levelUpgradeDelivery[1], 1);
    SetTextDelivery();
    InstaceEff();
}

// The evolution count rises and the three lines restart at 0 before anything is drawn. CheckEvolve
// then finds the lines too low and brings the normal view back, SetText prices them from the new
// count, and Celebrate reads the new level for its picture and damage.
void SystemUpgrade::VideoSuccessEvolve() {
    if (auto* a = AudioController::Instance()) a->SoundEvolve();
    Saturating::AddTo(GM::levelUpgradeBlade[0], 1);
    GM::levelUpgradeBlade[1] = GM::levelUpgradeBlade[2] = GM::levelUpgradeBlade[3] = 0;
    if (auto* ui = uiGameplay.Get()) ui->BladeConSetEvolve();
    CheckEvolve();
    SetText();
    SetImageBeforeAfter();
    Celebrate();
}

void SystemUpgrade::Celebrate() {
    int e = GM::levelUpgradeBlade[0];
    if (auto* popup = evolvedPopup.Get()) {
        if (auto* img = imgEvolvedBlade.Get(); img && e < static_cast<int>(spriteBlade.size()))
            img->sprite = spriteBlade[e];
        SetTerm(textEvolvedDamage.Get(), "Upgrade/Evolve_Hit", HitAt(e));
        popup->SetActive(true);
        // Starts small and grows to full size; OutBack overshoots slightly before it settles.
        popup->transform().SetLocalScale({0.4f, 0.4f, 1});
        engine::Tweens::Scale(popup->transform(), 1.0f, kPopupGrowSeconds).SetEase(engine::Ease::OutBack);
        // The delayed call holds a handle rather than the raw pointer, so it looks the popup up
        // again when it runs and skips it if it is gone.
        engine::Handle<engine::GameObject> shown = popup;
        Invoke("HideEvolved", kEvolvedSeconds, [shown] {
            if (auto* o = shown.Get()) o->SetActive(false);
        });
    }
    auto* player = GameplayContext::CurrentPlayer();
    if (!player || effBuff.empty()) return;
    engine::Vec3 at = player->transform().position() + engine::Vec3{0, kBurstRise, 0};
    if (auto* burst = engine().Instantiate(effBuff, at, 0)) {
        burst->transform().SetLocalScale({kEvolveBurstScale, kEvolveBurstScale, kEvolveBurstScale});
        engine().Destroy(burst, kBurstSeconds);
    }
}

// Levels 5, 5 and 5 offer the evolution, 5, 5 and 4 do not. The last offer comes at evolution 12,
// since at 13 the first test fails.
void SystemUpgrade::CheckEvolve() {
    int above = 0;
    for (int i = 1; i <= 3; ++i) above += GM::levelUpgradeBlade[i] > kEvolveFromLevel;
    bool evolve = GM::levelUpgradeBlade[0] < kMaxEvolve && above == 3;
    SetShown(upgradeEvolve.Get(), evolve);
    SetShown(upgradeNormal.Get(), !evolve);
    // Until then the lines show what the evolution will need; past the last one, nothing.
    SetShown(evolveHint.Get(), GM::levelUpgradeBlade[0] < kMaxEvolve);
    SetTerm(textEvolveNeed.Get(), "Upgrade/Evolve_Need", kEvolveFromLevel);
}

// At evolution 2 the two images of each pair get sprites 2 and 3. An index past the end of the
// list leaves its image as it was.
void SystemUpgrade::SetImageBeforeAfter() {
    int e = GM::levelUpgradeBlade[0];
    auto show = [](const std::vector<engine::Handle<engine::Image>>& images, const std::vector<std::string>& sprites,
                   int e) {
        for (int k = 0; k < 2; ++k) {
            std::int64_t at = std::int64_t{e} + k;
            // std::ssize is signed, so a negative index is compared as such instead of turning
            // into a huge unsigned number.
            if (auto* img = At(images, k); img && at >= 0 && at < std::ssize(sprites))
                img->sprite = sprites[static_cast<size_t>(at)];
        }
    };
    show(imgBladeBeforeAfter, spriteBlade, e);
    show(imgBoxBeforeAfter, spriteBox, e);
    // The stored level may be any int: the next one is reckoned without wrapping.
    const std::int64_t next = std::int64_t{e} + 1;
    if (auto* img = imgHintBlade.Get(); img && next >= 0 && next < std::ssize(spriteBlade))
        img->sprite = spriteBlade[static_cast<size_t>(next)];
    SetTerm(textDamageBefore.Get(), "Upgrade/Evolve_Hit", HitAt(e));
    SetTerm(textDamageAfter.Get(), "Upgrade/Evolve_Hit", HitAt(Saturating::Add(e, 1)));
}

// The sound plays even when there is no player or no effect to show; only the burst depends on
// them.
void SystemUpgrade::InstaceEff() {
    if (auto* a = AudioController::Instance()) a->SoundUpgrade();
    auto* player = GameplayContext::CurrentPlayer();
    if (!player || effBuff.empty()) return;
    engine::Vec3 at = player->transform().position() + engine::Vec3{0, kBurstRise, 0};
    if (auto* burst = engine().Instantiate(effBuff, at, 0)) {
        burst->transform().SetLocalScale({kBurstScale, kBurstScale, kBurstScale});
        engine().Destroy(burst, kBurstSeconds);
    }
}

void SystemUpgrade::OnclickClose() {
    AudioBtnAll();
    SlideOut();
}

}  // namespace game
