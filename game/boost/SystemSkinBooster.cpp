/*
 * Offers the borrowed skin of a skin box for a rewarded video. SetBooster must run first, since
 * the id it stores decides both the picture shown and the skin lent. The reward comes back through
 * VideoSuccess to UseBoosterSuccess, which dresses the farmer, removes the box and closes the
 * panel.
 */
#include "game/boost/SystemSkinBooster.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/AdsVideoController.h"

namespace game {

void SystemSkinBooster::SetBooster(int _idBooster, engine::GameObject* _objectBooster) {
    idBooster = _idBooster;
    objectBooster = _objectBooster;
    if (auto* img = imageSkin.Get(); img && _idBooster >= 0 && _idBooster < static_cast<int>(spriteSkin.size()))
        img->sprite = spriteSkin[_idBooster];
    if (auto* text = textSkin.Get()) {
        std::string term = "Upgrade/Booster_Skin_" + std::to_string(_idBooster);
        auto* loc = engine().GetService<engine::Localization>();
        text->text = loc ? loc->GetText(term) : term;
    }
    GameManager::LogShowOfferSkinBooster(_idBooster);
}

void SystemSkinBooster::OnclickWatchVideo() {
    if (closing()) return;
    AudioBtnAll();
    AdsVideoController::ShowAdsRewardSkinBooster(*this);
}

void SystemSkinBooster::VideoSuccess(AdsRewardType) { VideoSuccess(); }

void SystemSkinBooster::VideoSuccess() {
    GameManager::LogVideoSuccessSkinBooster(idBooster);
    UseBoosterSuccess();
}

void SystemSkinBooster::UseBoosterSuccess() {
    // The id is passed on as well because it picks the badge picture: box 1 calls with skin 9 and
    // position 1, and an id that lends no skin is skipped.
    if (auto* ui = uiGameplay.Get(); ui && SkinOf(idBooster) >= 0)
        ui->JoytickChangeSkinFollowID(SkinOf(idBooster), idBooster);
    DestroyBox();
    OnclickClose();
}

}  // namespace game
