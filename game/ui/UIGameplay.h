#pragma once

// The gameplay screen: the heads-up display of "GamePlay", where the scene's parts meet. It builds the
// stage's map, shows the counters, paces the advert notice, opens the features' panels from their
// templates and passes what a panel asks for on to the farmer, his ring, the stick or the camera.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Routine.h"
#include "game/core/DataRecords.h"
#include "game/core/EventParam.h"
#include "game/core/InterfaceHandle.h"
#include "game/core/Singleton.h"
#include "game/economy/HandOverLedger.h"
#include "game/services/AdsRewardReceiver.h"
#include "game/ui/IGameplayScreen.h"
#include "game/ui/ScreenPart.h"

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

class UIGameplay : public engine::Component, public IGameplayScreen, public AdsRewardReceiver {
  public:
    // The stage win's burst at the exit gate.
    static constexpr const char* kWinFlash = "Effect/WinFlash";
    static constexpr const char* kWinConfetti = "Effect/WinConfetti";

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
    // The notice ran out over an open panel: once panels are closed it is shown again, then the advert.
    bool interstitialOwed = false;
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
    // Shown when the stage is won.
    engine::Handle<engine::GameObject> winBanner;
    // Runs a feature's piece from this screen's start and frame, in the order the pieces came.
    void AddPart(ScreenPart& part);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Panels: any registered one by its path (the ShowUI* openers come through here).
    using IGameplayScreen::OpenPanel;
    void OpenPanel(const std::string& path, const std::function<void(engine::GameObject&)>& hand) override;
    static void SetChild(engine::GameObject* child, engine::Transform* point, engine::Vec2 posStart);
    static void SetChildMiddle(engine::GameObject* child, engine::Transform* point);

    // Buttons.
    void OnclickSetting();
    void OnclickDailyReward() override;
    void OnclickRate();
    void OnclickShowAdsIncreaseCoin();
    void OnclickAddCoin();
    void OnclickAddGem();

    // Forwarders.
    void TriggerUIShow() override;
    void TriggerUIShowNoBlade() override;
    void TriggerBackCameraFollow() override;
    void TriggerHide() override;
    void BladeConUpgradeSpdSpin() override;
    void BladeConUpgradeNumber() override;
    void BladeConUpgradeSize() override;
    void BladeConSetEvolve() override;
    void BladeInstaceEffect() override;
    void JoytickUpgradeSpeed() override;
    void JoytickTrySkin(int _idSkin) override;
    void JoytickChangeSkin(int _idSkin) override;
    void PlayerConChangeInfo() override;
    void PlayerConSetMaxCapacity() override;
    void PlayerConDropCoin(int _coinDrop) override;
    // A farmer just hired while the player stands at him takes the load at once.
    void PlayerConOpenSellFarmer() override;
    void PlayerConOpenQuestFarmer() override;
    void InstancePet(int id) override;

    // Boss display.
    void SetActiveHpBoss(bool isEnable) override;
    void SetImageHpBoss(float value) override;
    void SetActiveDirectionBoss(bool isEnable) override;
    void DirectionArrow(engine::Transform& bossPos) override;

    // Advert pacing and the gem bonus.
    void CheckShowAdsFull() override;
    // The drop rule of the booster boxes.
    void CheckBoosterDrop(engine::Vec3 pos) override;
    bool CheckHaveSkin() const;

    // Timed boosts; the boost feature defines these and keeps the slots on this screen's object.
    void PlayerConInfiniteCapacity() override;
    void BladeConMaxCapChem() override;
    void JoytickMaxSpeed() override;
    void VideoSuccessIncreaseCoin();
    void JoytickChangeSkinFollowID(int _idSkin, int _pos) override;
    void RunInvokeCapacity();
    void RunInvokeMaxCapChem();
    void RunInvokeMaxSpeed();
    void RunInvokeIncreaseCoin();
    void RunInvokeIncreaseSkin();
    void ShowNotificationAds();
    void RunInvokeNotiAds();
    void ShowAdsFull();
    void AfterAdsFull(const EventParam& param);
    void InstanceGemFly();

    void CheckShowUIDailyReward();
    bool checkDailyReward() const;

    // The stage win's moment.
    void CelebrateWin(engine::Vec3 gate, int gems) override;
    // The gem count the counter shows: the won gems join it as they land.
    int ShownGems() const;

    // A rewarded advert asked for by this screen has paid out.
    void VideoSuccess(AdsRewardType typeAdsReward) override;

    // Builds the stage's map; the scene's build calls it before wiring the scene.
    void LoadMap();

    // The template that the stage's map is built from.
    static std::string MapPath(int stage);

  private:
    std::vector<InterfaceHandle<ScreenPart>> parts_;
    // The bonus gems promised by interstitials and not landed yet, oldest first: each is a
    // hand-over, so a save or the scene's end credits it once.
    std::vector<HandOverLedger::Id> bonusGems_;
    // While the stage celebrates: the gem total before the win and the won gems landed so far.
    int winGemBase_ = -1;
    int winGemsLanded_ = 0;

    void CheckPet();
    // The automatic notice, on its schedule; StartNotice puts it up unless one runs or the pacing
    // holds the interstitial back.
    void PaceNotice();
    bool StartNotice();
    // The copy of the panel at `path` showing under `point`, if one is up and not on its way out.
    engine::GameObject* OpenCopyOf(const std::string& path, engine::Transform* point);
    void BurstAt(engine::Vec3 gate);
    engine::Routine WinGems(engine::Vec3 gate, int gems);
    void FlyWinGem(engine::Vec2 from);
    // Canvas units relative to the full-screen anchor: where a world point shows, and a counter's centre.
    engine::Vec2 FixAllPointOf(engine::Vec3 world) const;
    engine::Vec2 FixAllPointOf(engine::Transform& ui) const;
};

// The screen as objects without a reference reach it.
class UIGame : public SingletonComponent<UIGameplay> {};

}  // namespace game
