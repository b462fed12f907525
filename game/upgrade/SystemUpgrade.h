#pragma once

// The upgrade hut's panel: three tabs of lines (blades, capacity, delivery farmers) bought with
// coins or a rewarded advert, with prices that grow with the square of the level, and the blades'
// evolution once every blade line has passed level 4. Each purchase raises one level of the game
// state and, through the gameplay screen, lets the blades, the joystick or the player pick it up.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/services/AdsRewardReceiver.h"
#include "game/ui/kit/SlidePanel.h"
#include "game/upgrade/UpgradeTuning.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PriceButton;
class TabStrip;
class UpgradeLine;

class SystemUpgrade final : public SlidePanel, public AdsRewardReceiver {
  public:
    static constexpr const char* kPath = "UIGameplay/systemUpgrade";
    // Where the board stops: a little above the kit's tall stop, so that the evolve row fits
    // under the three lines and above the banner's strip.
    static constexpr float kOpenY = 570;
    // Evolutions offered at most; the pictures run one further.
    static constexpr int kMaxEvolve = 13;
    // A blade line must be above this level, on all three lines, for an evolution.
    static constexpr int kEvolveFromLevel = 4;
    // The tab buttons and the tab contents (blades, capacity, delivery).
    engine::Handle<TabStrip> tabs;
    engine::Handle<engine::GameObject> upgradeNormal, upgradeEvolve;
    // Each line's price text, level bar, cap mark, buy and advert buttons: blades (spin speed,
    // count, size), capacity (walking speed, storage), delivery (selling farmer, quest farmer).
    std::vector<engine::Handle<UpgradeLine>> lineBlade, lineCapacity, lineDelivery;

    // The designers' prices and caps, as the template hands them over.
    UpgradeTuning tuning;
    std::vector<int> priceUpgradeBlade = std::vector<int>(3, 0);
    std::vector<int> priceUpgradeCapacity = std::vector<int>(2, 0);
    std::vector<int> priceUpgradeDelivery = std::vector<int>(2, 0);

    // Pictures by evolution level.
    std::vector<std::string> spriteBlade, spriteBox;
    std::vector<engine::Handle<engine::Image>> imgBladeBeforeAfter, imgBoxBeforeAfter;
    // The burst shown on the player after an upgrade.
    std::string effBuff;

    // The evolve view: the damage of a hit now and after, the advert button and why it is faded.
    engine::Handle<engine::Text> textDamageBefore, textDamageAfter, textEvolveWhy;
    engine::Handle<PriceButton> buttonEvolve;
    // Under the lines until the evolution is offered: the next blade, what it needs, and the evolve
    // button locked.
    engine::Handle<engine::GameObject> evolveHint;
    engine::Handle<engine::Image> imgHintBlade;
    engine::Handle<engine::Text> textEvolveNeed;
    engine::Handle<PriceButton> buttonEvolveLocked;
    // Shown for a moment once the blades have evolved: the new blade in a burst, and its damage.
    engine::Handle<engine::GameObject> evolvedPopup;
    engine::Handle<engine::Image> imgEvolvedBlade;
    engine::Handle<engine::Text> textEvolvedDamage;
    static constexpr float kEvolvedSeconds = 2.5f;

    int idUpgradeBlade = 0, idUpgradeCapacity = 0, idUpgradeDelivery = 0;

    // What a line costs at level n of its count: base + priceUp x n(n+1)/2, held below the int limit.
    static int LinePrice(int base, int priceUp, int n);
    // The price of a line at the current levels; blade lines count on through the evolutions.
    static int PriceBlade(const UpgradeTuning& t, int line);
    static int PriceCapacity(const UpgradeTuning& t, int line);
    static int PriceDelivery(const UpgradeTuning& t, int line);

    void Start() override;
    // Shows why the evolve button is faded while it is (after the button has looked at the advert).
    void LateUpdate() override;

    void OnclickBtnAll(int id);
    void SetText();
    void SetTextCapacity();
    void SetTextDelivery();

    void OnclickUpSpdSpin();
    void OnclickUpNumber();
    void OnclickUpSize();
    void OnclickWatchUpBlade(int id);
    void OnclickEvolve();
    void OnclickUpSpdPlayer();
    void OnclickUpCapacity();
    void OnclickWatchUpCapacity(int id);
    void OnclickUpSpdFarmerSell();
    void OnclickUpSpdFarmerQuest();
    void OnclickWatchUpDelivery(int id);
    void OnclickClose();

    void VideoSuccess(AdsRewardType typeAdsReward) override;
    void VideoSuccessBlade();
    void VideoSuccessCapacity();
    void VideoSuccessEvolve();
    void VideoSuccessDelivery();

    void UpgradeSpdSpinSuccess();
    void UpgradeNumberSuccess();
    void UpgradeSizeSuccess();
    void UpgradeSpdPlayerSuccess();
    void UpgradeCapacitySuccess();
    void UpgradeSpdFarmerSellSuccess();
    void UpgradeSpdFarmerQuestSuccess();

    void CheckEvolve();
    void SetImageBeforeAfter();
    void InstaceEff();
    // The evolution's moment: the new blade in a burst over the tab, and a larger burst on the
    // player.
    void Celebrate();

  private:
    // Draws one line at its level: below the cap its price is stored, and the coin button offered
    // when the coins cover it, the advert otherwise.
    static void DrawLine(UpgradeLine* line, int level, int cap, int price, int& stored);
    // Pays the stored price of a line below its cap; false when it cannot.
    bool Pay(int level, int cap, int price);
    void BladeSuccess(int line);
    void CapacitySuccess(int line);
    void DeliverySuccess(int line);
};

}  // namespace game
