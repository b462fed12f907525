#pragma once

// The gameplay screen: the heads-up display of "GamePlay" and the hub of the scene. It builds the
// stage's map, shows the counters, paces the advert notice, opens every panel from its template and
// forwards the panels' calls to the player, the blades, the joystick and the camera switch.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/DataRecords.h"
#include "game/core/EventParam.h"
#include "game/core/Singleton.h"
#include "game/economy/HandOverLedger.h"
#include "game/services/AdsRewardReceiver.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BladeController;
class JoytickController;
class TriggerUI;

class UIGameplay : public engine::Component, public AdsRewardReceiver {
  public:
    // Designer values and scene references.
    engine::Handle<engine::Text> textCoin, textGem, textWood;
    engine::Handle<engine::GameObject> bgWood;
    std::vector<engine::Handle<engine::Text>> textNumberNhiemVu;
    engine::Handle<engine::Text> textTimeNotiShowAds;
    engine::Handle<engine::RectTransform> rectNotiAds;
    float timeNotiAds = 0;
    float timeMaxShowAdsStage0 = 60;
    float timeMaxShowAds = 45;
    float timeAutoShowAds = 90;
    bool isAllowShowAds = true;
    engine::Handle<engine::Transform> pointLowerCenter;
    engine::Handle<engine::Transform> pointFixAll;
    engine::Handle<engine::Transform> pointGem;
    std::string gemFly;
    engine::Handle<TriggerUI> triggerUI;
    engine::Handle<BladeController> bladeCon;
    engine::Handle<JoytickController> joytickCon;
    std::vector<std::string> pet;
    engine::Handle<engine::GameObject> buttonBonusCoin;
    engine::Handle<engine::GameObject> hpBossBar;
    engine::Handle<engine::Image> hpBoss;
    engine::Handle<engine::GameObject> directionBoss;
    engine::Handle<engine::Transform> arrowParent;
    // Timed boosts and drops.
    float timeDropBooster = 0;
    float timeSkinBooster = 0;
    std::vector<float> timeBooster = std::vector<float>(5, 0.0f);
    std::vector<int> listBoosterDrop;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Panels.
    void ShowUIUpgrade();
    void ShowUIFactory();
    void ShowUIShop();
    void ShowUIDelivery(int _idDelivery);
    void ShowUIBooster(int _idBooster, engine::GameObject* _objectBooster);
    void ShowUISkinBooster(int _idBooster, engine::GameObject* _objectBooster);
    void ShowUIWatchBonusGem(int _gemBase);
    void ShowUIWatchBonusRewardKillBoss(RewardInfo rewardInfo);
    void ShowUIDailyReward();
    void ShowUISetting();
    static void SetChild(engine::GameObject* child, engine::Transform* point, engine::Vec2 posStart);
    static void SetChildMiddle(engine::GameObject* child, engine::Transform* point);

    // Buttons.
    void OnclickSetting();
    void OnclickDailyReward();
    void OnclickRate();
    void OnclickShowAdsIncreaseCoin();
    void OnclickAddCoin();
    void OnclickAddGem();

    // Forwarders.
    void TriggerUIShow();
    void TriggerUIShowNoBlade();
    void TriggerBackCameraFollow();
    void TriggerHide();
    void BladeConUpgradeSpdSpin();
    void BladeConUpgradeNumber();
    void BladeConUpgradeSize();
    void BladeConSetEvolve();
    void BladeInstaceEffect();
    void JoytickUpgradeSpeed();
    void JoytickTrySkin(int _idSkin);
    void JoytickChangeSkin(int _idSkin);
    void PlayerConChangeInfo();
    void PlayerConSetMaxCapacity();
    // A farmer just hired while the player stands at him takes the load at once.
    void PlayerConOpenSellFarmer();
    void PlayerConOpenQuestFarmer();
    void InstancePet(int id);

    // Boss display.
    void SetActiveHpBoss(bool isEnable);
    void SetImageHpBoss(float value);
    void SetActiveDirectionBoss(bool isEnable);
    void DirectionArrow(engine::Transform& bossPos);

    // Advert pacing and the gem bonus.
    void CheckShowAdsFull();
    void ShowNotificationAds();
    void RunInvokeNotiAds();
    void ShowAdsFull();
    void AfterAdsFull(const EventParam& param);
    void InstanceGemFly();

    void CheckShowUIDailyReward();
    bool checkDailyReward() const;

    // A rewarded advert asked for by this screen has paid out.
    void VideoSuccess(int typeAdsReward) override;

    // The template that the stage's map is built from.
    static std::string MapPath(int stage);

  private:
    // The bonus gems promised by interstitials and not landed yet, oldest first: each is a
    // hand-over, so a save or the scene's end credits it once.
    std::vector<HandOverLedger::Id> bonusGems_;

    void LoadMap();
    void CheckPet();
    engine::GameObject* OpenBottomPanel(const std::string& path);
    engine::GameObject* OpenMiddlePanel(const std::string& path);
};

// The screen as objects without a reference reach it.
class UIGame : public SingletonComponent<UIGameplay> {};

}  // namespace game
