/*
 * Runs the shop panel on top of GameManager's shared gems, levels and points. Start draws the
 * three tabs; after that each purchase changes the shared values first and then calls the matching
 * SetInfo method, which redraws from them. A pet's advert works in two halves joined by idPet:
 * OnclickWatchAds stores it and VideoSuccess credits it. Leaving goes through Close, which starts
 * the slide and puts the worn skin back, while DestroyObject removes the panel.
 */
#include "game/shop/SystemShop.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/services/AdsVideoController.h"
#include "game/shop/ShopTuning.h"
#include "game/ui/IGameplayScreen.h"
#include "game/ui/kit/PriceButton.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"

namespace game {

namespace {
using GM = GameManager;

void ButtonSound() { KitPanel::AudioBtnAll(); }

// Gives null for an index outside the list, so one loop can walk lists of different lengths.
// Callers must test the result.
template <class T>
T* At(const std::vector<engine::Handle<T>>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i].Get() : nullptr;
}

// A missing entry reads as 0, which for a level means not owned.
int Entry(const std::vector<int>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0; }

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Puts a frame on a button: its child at unit scale, centred.
void FrameOn(engine::Transform* frame, engine::Transform* target) {
    if (!frame) return;
    // SetInfoEffect passes no target when no effect is worn, and the frame is then hidden.
    if (!target) {
        frame->gameObject().SetActive(false);
        return;
    }
    frame->SetParent(target, false);
    frame->SetLocalPosition({0, 0, 0});
    frame->SetLocalScale({1, 1, 1});
    if (auto* r = frame->gameObject().GetComponent<engine::RectTransform>()) r->anchoredPosition = {0, 0};
    frame->gameObject().SetActive(true);
}

}  // namespace

// The skin detail is not filled here, since OnclickSkinAll does that once a skin is chosen.
void SystemShop::Start() {
    SlideIn(kTallY, Dim::WithBlades);
    CheckBtnAll(0);
    SetListSkin();
    SetInfoEffect();
    SetInfoPet();
}

void SystemShop::OnclickBtnAll(int _id) {
    ButtonSound();
    CheckBtnAll(_id);
}

// Kept apart from OnclickBtnAll so that Start can select the first tab without the click sound.
void SystemShop::CheckBtnAll(int _id) {
    if (auto* t = tabs.Get()) t->Select(_id);
}

// Opens the detail page for a skin. idSkin has to be set before SetInfoSkin, which reads it, and
// it also names the skin that OnclickUpgradeSkin will sell.
void SystemShop::OnclickSkinAll(int _id) {
    ButtonSound();
    if (_id < 0 || _id >= static_cast<int>(GM::levelSkin.size())) return;
    idSkin = _id;
    FrameOn(selected.Get(), At(transBtnAll, _id));
    SetActivePickUpgrade(1);
    // Only an owned skin becomes the worn one. A locked skin is merely tried on, so GM::idSkin
    // still holds the skin that Close puts back.
    if (GM::levelSkin[_id] >= 1) GM::idSkin = _id;
    if (auto* ui = uiGameplay.Get()) ui->JoytickTrySkin(_id);
    SetInfoSkin();
}

// Returns to the list but leaves a tried skin on the farmer; the preview ends in Close.
void SystemShop::OnclickBack() {
    ButtonSound();
    SetActivePickUpgrade(0);
    SetListSkin();
}

void SystemShop::SetActivePickUpgrade(int id) {
    for (int i = 0; i < static_cast<int>(systemPickAndUpgrade.size()); ++i) Show(At(systemPickAndUpgrade, i), i == id);
}

void SystemShop::SetListSkin() {
    for (int i = 0; i < static_cast<int>(lockSkin.size()); ++i) Show(At(lockSkin, i), Entry(GM::levelSkin, i) < 1);
}

// Redraws the detail page from the level of idSkin. Level 0 shows the unlock offer, a level below
// the cap shows the price of the next step, and the cap shows the MAX mark instead of the button.
void SystemShop::SetInfoSkin() {
    auto SetPrice = [this](int price) {
        if (auto* p = priceUpgradeButton.Get())
            p->Set(PriceButton::Currency::Gem, price);
        else if (auto* t = textPriceUpgrade.Get())
            t->text = std::to_string(price);
    };
    int level = Entry(GM::levelSkin, idSkin);
    auto* loc = engine().GetService<engine::Localization>();
    auto text = [loc](const std::string& term) { return loc ? loc->GetText(term) : term; };
    if (auto* i = imgSkin.Get(); i && idSkin < static_cast<int>(spriteSkin.size())) i->sprite = spriteSkin[idSkin];
    if (auto* t = textName.Get(); t && idSkin < static_cast<int>(nameSkin.size())) t->text = text(nameSkin[idSkin]);

    const DataSkin* skin =
        idSkin < static_cast<int>(DataGame::listDataSkin.size()) ? DataGame::listDataSkin[idSkin].get() : nullptr;
    // Writes the bonus line for an entry of the skin's data, where level L uses entry L - 1. The
    // clamp keeps the index inside a shorter list, and a skin without data leaves the text as it
    // was.
    auto describe = [&](int dataIndex) {
        if (!skin || skin->data.empty()) return;
        int value = skin->data[std::clamp(dataIndex, 0, static_cast<int>(skin->data.size()) - 1)];
        std::string term = "Upgrade/Des_Skin_" + std::to_string(skin->type);
        if (auto* t = textDes.Get()) t->text = loc ? loc->Format(term, value) : term + " " + std::to_string(value);
    };

    if (level >= 1) {
        bool below = level < maxLevelUpgrade;
        Show(buttonUpgrade.Get(), below);
        Show(buttonMAX.Get(), !below);
        if (below) {
            if (auto* t = textUpgrade.Get()) t->text = text("General/Upgrade");
            SetPrice(Entry(priceUpgrade, level));
        }
        Show(buttonDailyReward.Get(), false);
        Show(barSlide.Get(), true);
        // Level 2 of 5 fills 0.4 of the bar. The lower bound of 1 on the cap prevents a division
        // by zero.
        if (auto* i = imgSlide.Get())
            i->fillAmount =
                std::min(1.0f, static_cast<float>(level) / static_cast<float>(std::max(1, maxLevelUpgrade)));
        describe(level - 1);
        return;
    }
    int price = Entry(priceUnlock, idSkin);
    if (auto* t = textUpgrade.Get()) t->text = text("General/Unlock");
    SetPrice(price);
    Show(buttonMAX.Get(), false);
    Show(barSlide.Get(), false);
    // A locked skin shows the bonus it would have at level 1.
    describe(0);
    // A price of -2 shows the daily reward button alone, -1 shows neither button, and 0 or more
    // shows the unlock button.
    Show(buttonDailyReward.Get(), price == ShopTuning::kPriceDailyReward);
    Show(buttonUpgrade.Get(), price >= 0);
}

// One button both unlocks and upgrades, so the level decides which price applies. The gems are
// checked again here, and a tap without enough of them changes no level.
void SystemShop::OnclickUpgradeSkin() {
    ButtonSound();
    if (idSkin < 0 || idSkin >= static_cast<int>(GM::levelSkin.size())) return;
    int level = GM::levelSkin[idSkin];
    if (level < 1) {
        int price = Entry(priceUnlock, idSkin);
        // Skins won elsewhere or not sold here have no gem price.
        if (price >= 0 && GM::totalGem >= price) {
            GM::totalGem -= price;
            GM::levelSkin[idSkin] = 1;
            // An unlocked skin is worn at once, which turns the preview into the real choice.
            GM::idSkin = idSkin;
            if (auto* ui = uiGameplay.Get()) ui->JoytickChangeSkin(idSkin);
        }
    } else if (level < maxLevelUpgrade) {
        // The price is read before the level rises: going from level 3 to 4 costs priceUpgrade[3].
        int price = Entry(priceUpgrade, level);
        if (GM::totalGem >= price) {
            GM::totalGem -= price;
            GM::levelSkin[idSkin] += 1;
            if (auto* ui = uiGameplay.Get()) ui->PlayerConChangeInfo();
        }
    }
    SetInfoSkin();
    SetListSkin();
}

void SystemShop::OnclickDailyReward() {
    // A second tap during the slide must not ask for the daily reward again.
    if (closing()) return;
    if (auto* ui = uiGameplay.Get()) ui->OnclickDailyReward();
    Close();
}

// Redraws the effect grid. An effect not owned offers either buying or unlocking, depending on the
// points; an owned one offers use, and the worn one shows none of the three buttons.
void SystemShop::SetInfoEffect() {
    FrameOn(selectedEffect.Get(), GM::idEffect == -1 ? nullptr : At(transEffectAll, GM::idEffect));
    SetWatchAds();
    bool enoughPoints = GM::totalWatchAds >= maxUnlockEff;
    // Runs to the longest of the three lists; At and Entry cover the shorter ones.
    int count = static_cast<int>(std::max({transEffectAll.size(), buttonBuyEffect.size(), GM::levelEffect.size()}));
    for (int i = 0; i < count; ++i) {
        bool owned = Entry(GM::levelEffect, i) >= 1;
        Show(At(buttonUseEffect, i), owned && GM::idEffect != i);
        Show(At(buttonBuyEffect, i), !owned && !enoughPoints);
        Show(At(buttonUnlockEffect, i), !owned && enoughPoints);
    }
}

void SystemShop::SetWatchAds() {
    if (auto* t = textCountWatchAds.Get())
        t->text = std::to_string(GM::totalWatchAds) + "/" + std::to_string(maxUnlockEff);
    // Points can exceed the cost of one effect: 9 of 6 still reads 9/6, but the bar stops at full.
    if (auto* i = imgSlideWatchAds.Get())
        i->fillAmount = std::min(static_cast<float>(GM::totalWatchAds) / static_cast<float>(maxUnlockEff), 1.0f);
}

void SystemShop::OnclickBuyEffect(int _idBuy) {
    ButtonSound();
    if (_idBuy < 0 || _idBuy >= static_cast<int>(GM::levelEffect.size())) return;
    if (GM::totalGem < priceEffect) return;
    GM::totalGem -= priceEffect;
    GM::levelEffect[_idBuy] = 1;
    // A bought effect is worn at once, so idEffect must be set before the grid is redrawn and the
    // screen is told.
    GM::idEffect = _idBuy;
    SetInfoEffect();
    if (auto* ui = uiGameplay.Get()) ui->BladeInstaceEffect();
}

void SystemShop::OnclickPickEffect(int _idBuy) {
    ButtonSound();
    // This also rejects an id out of range, because Entry gives 0 for it.
    if (Entry(GM::levelEffect, _idBuy) < 1) return;
    GM::idEffect = _idBuy;
    SetInfoEffect();
    if (auto* ui = uiGameplay.Get()) ui->BladeInstaceEffect();
}

void SystemShop::OnclickUnlockEffect(int _idBuy) {
    ButtonSound();
    if (_idBuy < 0 || _idBuy >= static_cast<int>(GM::levelEffect.size()) || GM::levelEffect[_idBuy] >= 1) return;
    // The button shows only with enough points; a stale tap must not take the points below zero.
    if (GM::totalWatchAds < maxUnlockEff) return;
    // Unlocking spends points without wearing the effect: 8 points at a cost of 6 leave 2, and the
    // redraw then offers the use button.
    GM::levelEffect[_idBuy] = 1;
    GM::totalWatchAds -= maxUnlockEff;
    SetInfoEffect();
}

void SystemShop::SetInfoPet() {
    int count = static_cast<int>(std::max(buttonWatchPet.size(), GM::levelPet.size()));
    for (int i = 0; i < count; ++i) {
        bool owned = Entry(GM::levelPet, i) >= 1;
        Show(At(buttonWatchPet, i), !owned);
        Show(At(soldPet, i), owned);
        int watched = owned ? kAdsPerPet : Entry(GM::watchAdsPet, i);
        // The line's segments, one per advert; its own cap mark is not used, the owned mark is.
        if (auto* line = At(linePet, i); line && !owned) line->SetLevel(watched, kAdsPerPet);
        // Ownership comes from levelPet and not from the advert count, which VideoSuccess sets
        // back to 0 when the pet is won.
        if (owned) {
            if (auto* img = At(imgSlideWatchAdsPet, i)) img->fillAmount = 1;
            if (auto* t = At(textCountWatchAdsPet, i)) t->text.clear();
            continue;
        }
        // Three adverts out of ten fill 0.3 and read 3/10.
        if (auto* img = At(imgSlideWatchAdsPet, i))
            img->fillAmount = static_cast<float>(watched) / static_cast<float>(kAdsPerPet);
        if (auto* t = At(textCountWatchAdsPet, i)) t->text = std::to_string(watched) + "/" + std::to_string(kAdsPerPet);
    }
}

void SystemShop::OnclickWatchAds(int id) {
    ButtonSound();
    if (id < 0 || id >= static_cast<int>(GM::levelPet.size())) return;
    // VideoSuccess receives only the reward type, so the pet must be remembered before the advert
    // starts.
    idPet = id;
    AdsVideoController::ShowAdsRewardPet(*this);
}

void SystemShop::VideoSuccess(AdsRewardType) {
    // A pet that is already owned takes no further credit, so it is not handed out twice.
    if (idPet < 0 || idPet >= static_cast<int>(GM::watchAdsPet.size()) ||
        idPet >= static_cast<int>(GM::levelPet.size()) || GM::levelPet[idPet] >= 1)
        return;
    Saturating::AddTo(GM::watchAdsPet[idPet], 1);
    // The tenth advert raises the count from 9 to 10, which grants the pet and clears its count.
    if (GM::watchAdsPet[idPet] > kAdsPerPet - 1) {
        GM::levelPet[idPet] = 1;
        GM::watchAdsPet[idPet] = 0;
        if (auto* ui = uiGameplay.Get()) ui->InstancePet(idPet);
    }
    SetInfoPet();
}

void SystemShop::OnclickClose() {
    ButtonSound();
    Close();
}

void SystemShop::Close() {
    // Both the close button and the daily reward end here, and the slide must start only once.
    if (closing()) return;
    SlideOut();
    // Ends any preview: the worn skin comes back.
    if (auto* ui = uiGameplay.Get()) ui->JoytickChangeSkin(GM::idSkin);
}

void SystemShop::DestroyObject() {
    if (auto* ui = uiGameplay.Get()) {
        ui->TriggerHide();
        ui->CheckShowAdsFull();
    }
    engine().Destroy(&gameObject());
}

}  // namespace game
