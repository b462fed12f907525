/*
 * Fills the offer panel for a booster box and turns the player's answer into a running boost.
 * SetBooster picks the picture, the text and the free or paid buttons. The free use, the video
 * reward and the gem purchase all end in UseBoosterSuccess, which starts the boost through the
 * screen, removes the box and closes the panel. The first two get there through
 * VideoSuccessBooster and its log call, while gems go straight to it.
 */
#include "game/boost/SystemBooster.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/AdsVideoController.h"

namespace game {

namespace {
using GM = GameManager;

// A zero entry means the free use is still there. An id beyond the list counts as spent, so its
// panel shows the paid buttons.
bool FirstUseOpen(int id) {
    return SystemBooster::IsBooster(id) && id < static_cast<int>(GM::firstTimeBooster.size()) &&
           GM::firstTimeBooster[id] == 0;
}

void Show(const std::vector<engine::Handle<engine::GameObject>>& list, size_t i, bool shown) {
    if (i < list.size())
        if (auto* o = list[i].Get()) o->SetActive(shown);
}
}  // namespace

void SystemBooster::SetBooster(int _idBooster, engine::GameObject* _objectBooster) {
    idBooster = _idBooster;
    objectBooster = _objectBooster;
    if (auto* img = imageBooster.Get(); img && _idBooster >= 0 && _idBooster < static_cast<int>(spriteBooster.size()))
        img->sprite = spriteBooster[_idBooster];
    if (auto* text = textBooster.Get()) {
        std::string term = "Upgrade/Booster_" + std::to_string(_idBooster);
        auto* loc = engine().GetService<engine::Localization>();
        text->text = loc ? loc->GetText(term) : term;
    }
    GM::LogShowOfferBooster(_idBooster);
    // An id without a free use to give (none left, or no such booster) offers the paid buttons.
    bool free = FirstUseOpen(_idBooster);
    Show(buttonAll, 0, !free);
    Show(buttonAll, 1, free);
}

void SystemBooster::Start() {
    BoosterOffer::Start();
    if (auto* g = buttonGem.Get()) g->Set(PriceButton::Currency::Gem, priceGem);
    if (auto* t = textPriceGem.Get()) t->text = std::to_string(priceGem);
}

void SystemBooster::OnclickUse() {
    if (closing()) return;
    AudioBtnAll();
    // The free use is there once per booster; a panel shown with the paid buttons has none to give.
    if (!FirstUseOpen(idBooster)) return;
    VideoSuccessBooster();
    // FirstUseOpen has already checked the id against the list, so this index is in range.
    GM::firstTimeBooster[idBooster] = 1;
}

void SystemBooster::OnclickWatchVideo() {
    if (closing()) return;
    AudioBtnAll();
    // Nothing is granted here: the panel passes itself as the receiver, and the reward arrives
    // through VideoSuccess.
    AdsVideoController::ShowAdsRewardBooster(idBooster, *this);
}

void SystemBooster::VideoSuccess(AdsRewardType) { VideoSuccessBooster(); }

void SystemBooster::VideoSuccessBooster() {
    GM::LogVideoSuccessBooster(idBooster);
    UseBoosterSuccess();
}

void SystemBooster::OnclickUseGem() {
    if (closing()) return;
    AudioBtnAll();
    // Gems buy a boost only where there is one to give.
    if (!IsBooster(idBooster) || GM::totalGem < priceGem) return;
    // Exactly the price is enough: 5 gems at a price of 5 leave 0.
    GM::totalGem -= priceGem;
    UseBoosterSuccess();
}

void SystemBooster::UseBoosterSuccess() {
    if (auto* ui = uiGameplay.Get()) {
        if (idBooster == 2)
            ui->JoytickMaxSpeed();
        else if (idBooster == 1)
            ui->BladeConMaxCapChem();
        else if (idBooster == 0)
            ui->PlayerConInfiniteCapacity();
    }
    DestroyBox();
    OnclickClose();
}

}  // namespace game
