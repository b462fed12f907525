#pragma once

// A gameplay screen for tests: it records what the player and the panels ask of it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "game/ui/IGameplayScreen.h"

namespace testing_world {

class FakeScreen : public engine::Component, public game::IGameplayScreen {
  public:
    // Each call by name, in order.
    std::vector<std::string> calls;
    std::vector<int> delivery;
    std::vector<engine::Vec3> boosterDrops;
    std::vector<int> droppedCoins;

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += c == name;
        return n;
    }

    // A fake screen on an object of its own.
    static FakeScreen* Make(engine::Engine& e) { return e.CreateObject("FakeScreen")->AddComponent<FakeScreen>(); }

    void ShowUIUpgrade() override { calls.push_back("ShowUIUpgrade"); }
    void ShowUIFactory() override { calls.push_back("ShowUIFactory"); }
    void ShowUIShop() override { calls.push_back("ShowUIShop"); }
    void ShowUIDelivery(int id) override {
        calls.push_back("ShowUIDelivery");
        delivery.push_back(id);
    }
    void ShowUIBooster(int, engine::GameObject*) override { calls.push_back("ShowUIBooster"); }
    void ShowUISkinBooster(int, engine::GameObject*) override { calls.push_back("ShowUISkinBooster"); }
    void ShowUIWatchBonusGem(int) override { calls.push_back("ShowUIWatchBonusGem"); }
    void ShowUIWatchBonusRewardKillBoss(game::RewardInfo) override {
        calls.push_back("ShowUIWatchBonusRewardKillBoss");
    }
    void ShowUIDailyReward() override { calls.push_back("ShowUIDailyReward"); }
    void ShowUISetting() override { calls.push_back("ShowUISetting"); }
    void CheckShowAdsFull() override { calls.push_back("CheckShowAdsFull"); }
    void CheckBoosterDrop(engine::Vec3 pos) override {
        calls.push_back("CheckBoosterDrop");
        boosterDrops.push_back(pos);
    }
    void TriggerUIShow() override { calls.push_back("TriggerUIShow"); }
    void TriggerUIShowNoBlade() override { calls.push_back("TriggerUIShowNoBlade"); }
    void TriggerBackCameraFollow() override { calls.push_back("TriggerBackCameraFollow"); }
    void TriggerHide() override { calls.push_back("TriggerHide"); }
    void BladeConUpgradeSpdSpin() override { calls.push_back("BladeConUpgradeSpdSpin"); }
    void BladeConUpgradeNumber() override { calls.push_back("BladeConUpgradeNumber"); }
    void BladeConUpgradeSize() override { calls.push_back("BladeConUpgradeSize"); }
    void BladeConSetEvolve() override { calls.push_back("BladeConSetEvolve"); }
    void BladeInstaceEffect() override { calls.push_back("BladeInstaceEffect"); }
    void JoytickUpgradeSpeed() override { calls.push_back("JoytickUpgradeSpeed"); }
    void JoytickTrySkin(int) override { calls.push_back("JoytickTrySkin"); }
    void JoytickChangeSkin(int) override { calls.push_back("JoytickChangeSkin"); }
    void PlayerConChangeInfo() override { calls.push_back("PlayerConChangeInfo"); }
    void PlayerConSetMaxCapacity() override { calls.push_back("PlayerConSetMaxCapacity"); }
    void PlayerConDropCoin(int coins) override {
        calls.push_back("PlayerConDropCoin");
        droppedCoins.push_back(coins);
    }
    void PlayerConOpenSellFarmer() override { calls.push_back("PlayerConOpenSellFarmer"); }
    void PlayerConOpenQuestFarmer() override { calls.push_back("PlayerConOpenQuestFarmer"); }
    void InstancePet(int) override { calls.push_back("InstancePet"); }
    void CelebrateWin(engine::Vec3, int) override { calls.push_back("CelebrateWin"); }
    void SetActiveHpBoss(bool) override { calls.push_back("SetActiveHpBoss"); }
    void SetImageHpBoss(float) override { calls.push_back("SetImageHpBoss"); }
    void SetActiveDirectionBoss(bool) override { calls.push_back("SetActiveDirectionBoss"); }
    void DirectionArrow(engine::Transform&) override { calls.push_back("DirectionArrow"); }
};

}  // namespace testing_world
