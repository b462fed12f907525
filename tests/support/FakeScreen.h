/*
 * Stands in for the gameplay screen so that tests can see what game code asked of it. Every
 * interface call appends its own method name to one shared list, which keeps the order across
 * different methods, and some also store their arguments in a field beside it. Nothing else
 * happens: no panel opens and no advert runs, so a test must produce any follow-up itself.
 */
#pragma once

// A gameplay screen for tests: it records what the player and the panels ask of it.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/ui/IGameplayScreen.h"

namespace testing_world {

// Being a Component, it can sit on an engine object like a real screen. Nothing clears the
// records, so a test that cares about one phase should compare counts before and after it, or
// clear the lists.
class FakeScreen : public engine::Component, public game::IGameplayScreen {
  public:
    // Each call by name, in order.
    std::vector<std::string> calls;
    // The id of each ShowUIDelivery call, in call order; the entries in calls carry names only.
    std::vector<int> delivery;
    std::vector<engine::Vec3> boosterDrops;
    std::vector<int> droppedCoins;
    // The boss display and the reward offers, as last asked.
    std::vector<float> hpBoss;
    // Holds just the latest request, false until the first one; earlier switches show up only as
    // names in calls.
    bool hpBossShown = false;
    bool directionBossShown = false;
    std::vector<game::RewardInfo> bossRewards;
    // Grows together with gemsAtBonus, so the same index in both describes the same offer.
    std::vector<int> bonusGems;
    // The gem balance when each bonus-gem offer opened.
    std::vector<int> gemsAtBonus;
    // (skin, badge icon) of each borrowed-skin boost.
    std::vector<std::pair<int, int>> skinBoosts;

    // Adds one for each exact match: after ShowUIShop, TriggerHide, ShowUIShop, asking for
    // "ShowUIShop" gives 2. A misspelt name gives 0 without any error, so a check for zero calls
    // needs care with the spelling.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += c == name;
        return n;
    }

    // A fake screen on an object of its own.
    static FakeScreen* Make(engine::Engine& e) { return e.CreateObject("FakeScreen")->AddComponent<FakeScreen>(); }

    // The text must equal the method's name, since tests find calls by that string and the
    // compiler cannot check it.
    void ShowUIUpgrade() override { calls.push_back("ShowUIUpgrade"); }
    void ShowUIFactory() override { calls.push_back("ShowUIFactory"); }
    void ShowUIShop() override { calls.push_back("ShowUIShop"); }
    void ShowUIDelivery(int id) override {
        calls.push_back("ShowUIDelivery");
        delivery.push_back(id);
    }
    // The arguments are dropped here, so a test can tell that a booster panel was asked for but
    // not which one.
    void ShowUIBooster(int, engine::GameObject*) override { calls.push_back("ShowUIBooster"); }
    void ShowUISkinBooster(int, engine::GameObject*) override { calls.push_back("ShowUISkinBooster"); }
    void ShowUIWatchBonusGem(int gemBase) override {
        calls.push_back("ShowUIWatchBonusGem");
        bonusGems.push_back(gemBase);
        // Read during the call, because the balance may change once the offer is answered; this
        // shows whether gems were paid before or after the offer opened.
        gemsAtBonus.push_back(game::GameManager::totalGem);
    }
    void ShowUIWatchBonusRewardKillBoss(game::RewardInfo reward) override {
        calls.push_back("ShowUIWatchBonusRewardKillBoss");
        bossRewards.push_back(reward);
    }
    void ShowUIDailyReward() override { calls.push_back("ShowUIDailyReward"); }
    void ShowUISetting() override { calls.push_back("ShowUISetting"); }
    void OnclickDailyReward() override { calls.push_back("OnclickDailyReward"); }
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
    // The amount is only noted; no coin objects appear and no balance changes.
    void PlayerConDropCoin(int coins) override {
        calls.push_back("PlayerConDropCoin");
        droppedCoins.push_back(coins);
    }
    void PlayerConOpenSellFarmer() override { calls.push_back("PlayerConOpenSellFarmer"); }
    void PlayerConOpenQuestFarmer() override { calls.push_back("PlayerConOpenQuestFarmer"); }
    void InstancePet(int) override { calls.push_back("InstancePet"); }
    void CelebrateWin(engine::Vec3, int) override { calls.push_back("CelebrateWin"); }
    void PlayerConInfiniteCapacity() override { calls.push_back("PlayerConInfiniteCapacity"); }
    void BladeConMaxCapChem() override { calls.push_back("BladeConMaxCapChem"); }
    void JoytickMaxSpeed() override { calls.push_back("JoytickMaxSpeed"); }
    // The only skin call whose arguments are kept; JoytickTrySkin and JoytickChangeSkin leave just
    // their names.
    void JoytickChangeSkinFollowID(int idSkin, int pos) override {
        calls.push_back("JoytickChangeSkinFollowID");
        skinBoosts.push_back({idSkin, pos});
    }
    // Repeating the same value still adds an entry to calls, so redundant requests can be counted.
    void SetActiveHpBoss(bool shown) override {
        calls.push_back("SetActiveHpBoss");
        hpBossShown = shown;
    }
    // Keeps every value in order, unlike the shown flag, so a test can follow the bar through a
    // whole fight.
    void SetImageHpBoss(float value) override {
        calls.push_back("SetImageHpBoss");
        hpBoss.push_back(value);
    }
    void SetActiveDirectionBoss(bool shown) override {
        calls.push_back("SetActiveDirectionBoss");
        directionBossShown = shown;
    }
    // The target is ignored and no reference to it is kept, so it may be destroyed afterwards.
    void DirectionArrow(engine::Transform&) override { calls.push_back("DirectionArrow"); }
};

}  // namespace testing_world
