#pragma once

// What the player, the map's objects and the panels call on the gameplay screen. The screen
// implements all of it; tests hand the player a fake. An operation added here and not implemented
// is a compile error rather than a call that quietly does nothing.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/core/DataRecords.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class IGameplayScreen {
  public:
    virtual ~IGameplayScreen() = default;

    // Opens the panel a feature registered at `path`, where its registration places it, and hands
    // the made object to `hand` before it starts. A copy already showing stays and nothing is made.
    virtual void OpenPanel(const std::string& path, const std::function<void(engine::GameObject&)>& hand) = 0;
    // The same, handing over the panel's component of class T; a template without one is an error
    // in the registration, reported rather than opened half set up.
    template <class T, class Hand>
    void OpenPanel(const std::string& path, Hand hand) {
        OpenPanel(path, [path, hand = std::move(hand)](engine::GameObject& made) mutable {
            if (T* panel = made.GetComponent<T>())
                hand(*panel);
            else
                engine::Log::Error("the panel at \"" + path + "\" is not the one its opener expects");
        });
    }

    // The panels by their openers' names, each defined in its panel's feature folder (one missing
    // fails the link).
    void ShowUIUpgrade();
    void ShowUIFactory();
    void ShowUIShop();
    // 0: the selling farmer, 1: the quest farmer.
    void ShowUIDelivery(int _idDelivery);
    void ShowUIBooster(int _idBooster, engine::GameObject* _objectBooster);
    void ShowUISkinBooster(int _idBooster, engine::GameObject* _objectBooster);
    void ShowUIWatchBonusGem(int _gemBase);
    void ShowUIWatchBonusRewardKillBoss(RewardInfo rewardInfo);
    void ShowUIDailyReward();
    void ShowUISetting();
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
