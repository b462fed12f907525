#pragma once

// What the player, the map's objects and the panels call on the gameplay screen. The screen
// implements all of it; tests hand the player a fake. An operation added here and not implemented
// is a compile error rather than a call that quietly does nothing.

#include "engine/core/Math.h"
#include "game/core/DataRecords.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IGameplayScreen {
  public:
    virtual ~IGameplayScreen() = default;

    // Panels. 0: the selling farmer, 1: the quest farmer.
    virtual void ShowUIUpgrade() = 0;
    virtual void ShowUIFactory() = 0;
    virtual void ShowUIShop() = 0;
    virtual void ShowUIDelivery(int _idDelivery) = 0;
    virtual void ShowUIBooster(int _idBooster, engine::GameObject* _objectBooster) = 0;
    virtual void ShowUISkinBooster(int _idBooster, engine::GameObject* _objectBooster) = 0;
    virtual void ShowUIWatchBonusGem(int _gemBase) = 0;
    virtual void ShowUIWatchBonusRewardKillBoss(RewardInfo rewardInfo) = 0;
    virtual void ShowUIDailyReward() = 0;
    virtual void ShowUISetting() = 0;
    // The daily-reward button's handler; the shop opens the calendar through it too.
    virtual void OnclickDailyReward() = 0;

    // Pacing and drops.
    virtual void CheckShowAdsFull() = 0;
    virtual void CheckBoosterDrop(engine::Vec3 pos) = 0;

    // The camera and controls switch.
    virtual void TriggerUIShow() = 0;
    virtual void TriggerUIShowNoBlade() = 0;
    virtual void TriggerBackCameraFollow() = 0;
    virtual void TriggerHide() = 0;

    // Forwarders to the blades, the joystick and the player.
    virtual void BladeConUpgradeSpdSpin() = 0;
    virtual void BladeConUpgradeNumber() = 0;
    virtual void BladeConUpgradeSize() = 0;
    virtual void BladeConSetEvolve() = 0;
    virtual void BladeInstaceEffect() = 0;
    virtual void JoytickUpgradeSpeed() = 0;
    virtual void JoytickTrySkin(int _idSkin) = 0;
    virtual void JoytickChangeSkin(int _idSkin) = 0;
    virtual void PlayerConChangeInfo() = 0;
    virtual void PlayerConSetMaxCapacity() = 0;
    virtual void PlayerConDropCoin(int _coinDrop) = 0;
    virtual void PlayerConOpenSellFarmer() = 0;
    virtual void PlayerConOpenQuestFarmer() = 0;
    virtual void InstancePet(int id) = 0;

    // The timed boosts the booster panels start.
    virtual void PlayerConInfiniteCapacity() = 0;
    virtual void BladeConMaxCapChem() = 0;
    virtual void JoytickMaxSpeed() = 0;
    virtual void JoytickChangeSkinFollowID(int _idSkin, int _pos) = 0;

    // The stage win's moment: a burst at the exit gate (a world point) and the won gems flying to
    // their counter.
    virtual void CelebrateWin(engine::Vec3 gate, int gems) = 0;

    // The boss display.
    virtual void SetActiveHpBoss(bool isEnable) = 0;
    virtual void SetImageHpBoss(float value) = 0;
    virtual void SetActiveDirectionBoss(bool isEnable) = 0;
    virtual void DirectionArrow(engine::Transform& bossPos) = 0;
};

}  // namespace game
