#pragma once

// The shop panel: three tabs of goods for the farmer. Skins are tried on the farmer when tapped
// (the one worn comes back when the shop closes), unlocked and levelled with gems, two of them won
// only with the daily reward. Blade effects are bought with gems or unlocked with the points that
// every watched advert earns. Each pet comes after ten adverts watched for it and then follows the
// farmer.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/services/AdsRewardReceiver.h"
#include "game/shop/ShopTuning.h"
#include "game/ui/kit/SlidePanel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class PriceButton;
class TabStrip;
class UpgradeLine;

class SystemShop final : public SlidePanel, public AdsRewardReceiver {
  public:
    static constexpr const char* kPath = "UIGameplay/systemShop";
    static constexpr int kAdsPerPet = 10;

    // The tab buttons and the pages they show (buttonAll, systemAll).
    engine::Handle<TabStrip> tabs;

    // Skins.
    std::vector<engine::Handle<engine::GameObject>> systemPickAndUpgrade;  // [0] the list, [1] the detail
    std::vector<engine::Handle<engine::Transform>> transBtnAll;
    // The padlock on each skin button of a skin not owned.
    std::vector<engine::Handle<engine::GameObject>> lockSkin;
    engine::Handle<engine::Transform> selected;
    int idSkin = 0;
    engine::Handle<engine::Image> imgSkin;
    std::vector<std::string> spriteSkin;
    engine::Handle<engine::Text> textName;
    std::vector<std::string> nameSkin;  // terms, by skin id
    engine::Handle<engine::Text> textDes;
    engine::Handle<engine::Text> textUpgrade;
    engine::Handle<engine::Text> textPriceUpgrade;
    // The unlock-or-upgrade button's gem price, which dims the button while the gems fall short.
    engine::Handle<PriceButton> priceUpgradeButton;
    engine::Handle<engine::GameObject> buttonUpgrade, buttonMAX;
    engine::Handle<engine::GameObject> buttonDailyReward;
    engine::Handle<engine::GameObject> barSlide;
    engine::Handle<engine::Image> imgSlide;
    // The designers' prices, caps and points, as the template hands them over; the names below are
    // the ones the panel's code and the bot read, each a field of it.
    ShopTuning tuning;
    int& maxLevelUpgrade = tuning.maxLevelUpgrade;
    std::vector<int>& priceUnlock = tuning.priceUnlock;
    std::vector<int>& priceUpgrade = tuning.priceUpgrade;

    // Effects.
    std::vector<engine::Handle<engine::Transform>> transEffectAll;
    engine::Handle<engine::Transform> selectedEffect;
    std::vector<engine::Handle<engine::GameObject>> buttonBuyEffect, buttonUseEffect, buttonUnlockEffect;
    int& priceEffect = tuning.priceEffect;
    int& maxUnlockEff = tuning.maxUnlockEff;
    engine::Handle<engine::Text> textCountWatchAds;
    engine::Handle<engine::Image> imgSlideWatchAds;

    // Pets.
    std::vector<engine::Handle<UpgradeLine>> linePet;
    std::vector<engine::Handle<engine::GameObject>> buttonWatchPet, soldPet;
    std::vector<engine::Handle<engine::Image>> imgSlideWatchAdsPet;
    std::vector<engine::Handle<engine::Text>> textCountWatchAdsPet;
    int idPet = 0;

    void Start() override;

    void OnclickBtnAll(int _id);
    void CheckBtnAll(int _id);

    void OnclickSkinAll(int _id);
    void OnclickBack();
    void SetActivePickUpgrade(int id);
    void SetInfoSkin();
    void SetListSkin();
    void OnclickUpgradeSkin();
    void OnclickDailyReward();

    void SetInfoEffect();
    void SetWatchAds();
    void OnclickBuyEffect(int _idBuy);
    void OnclickPickEffect(int _idBuy);
    void OnclickUnlockEffect(int _idBuy);

    void SetInfoPet();
    void OnclickWatchAds(int id);
    void VideoSuccess(AdsRewardType typeAdsReward) override;

    void OnclickClose();
    // Once down: the field back, the interstitial check, and the panel gone.
    void DestroyObject() override;

  private:
    void Close();
};

}  // namespace game
