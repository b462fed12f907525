#pragma once

// A gameplay screen for tests: it records what the player and the panels ask of it. A panel it is
// asked to open is made from its template (or its feature's registration) on an object kept
// inactive, so a test sees what the opener handed the panel while the panel itself never starts.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace testing_world {

class FakeScreen : public engine::Component, public game::IGameplayScreen {
  public:
    // Each call by name, in order (panels are in `opened`).
    std::vector<std::string> calls;
    std::vector<engine::Vec3> boosterDrops;
    std::vector<int> droppedCoins;
    // The boss display, as last asked.
    std::vector<float> hpBoss;
    bool hpBossShown = false;
    bool directionBossShown = false;
    // (skin, badge icon) of each borrowed-skin boost.
    std::vector<std::pair<int, int>> skinBoosts;

    // Each panel asked for, in order, and what was made for it (null for a path nothing builds).
    struct Opened {
        std::string path;
        engine::Handle<engine::GameObject> panel;
    };
    std::vector<Opened> opened;
    // Called as a panel is asked for, before it is made: what the game looked like at that moment.
    std::function<void(const std::string& path)> onOpen;

    int Opens(const std::string& path) const {
        int n = 0;
        for (const Opened& o : opened) n += o.path == path;
        return n;
    }
    // The panels of class T made so far, in the order they were asked for.
    template <class T>
    std::vector<T*> Made() const {
        std::vector<T*> made;
        for (const Opened& o : opened)
            if (engine::GameObject* panel = o.panel.Get())
                if (T* p = panel->GetComponent<T>()) made.push_back(p);
        return made;
    }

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

    using game::IGameplayScreen::OpenPanel;
    void OpenPanel(const std::string& path, const std::function<void(engine::GameObject&)>& hand) override {
        if (onOpen) onOpen(path);
        engine::GameObject* panel = Build(path);
        opened.push_back({path, panel});
        if (!panel) return;
        if (auto* p = panel->GetComponent<game::GameplayPanel>()) p->SetParam(this);
        if (hand) hand(*panel);
    }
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
    void JoytickChangeSkinFollowID(int idSkin, int pos) override {
        calls.push_back("JoytickChangeSkinFollowID");
        skinBoosts.push_back({idSkin, pos});
    }
    void SetActiveHpBoss(bool shown) override {
        calls.push_back("SetActiveHpBoss");
        hpBossShown = shown;
    }
    void SetImageHpBoss(float value) override {
        calls.push_back("SetImageHpBoss");
        hpBoss.push_back(value);
    }
    void SetActiveDirectionBoss(bool shown) override {
        calls.push_back("SetActiveDirectionBoss");
        directionBossShown = shown;
    }
    void DirectionArrow(engine::Transform&) override { calls.push_back("DirectionArrow"); }

  private:
    engine::Handle<engine::GameObject> shelf_;

    engine::GameObject* Build(const std::string& path) {
        if (!shelf_) {
            shelf_ = engine().CreateObject("Shelf", &transform());
            shelf_->SetActive(false);
        }
        engine::Transform* under = &shelf_->transform();
        if (engine().templates().Has(path)) return engine().Instantiate(path, under);
        const game::PanelTemplate* registered = game::Features::Panel(path);
        if (!registered) return nullptr;
        engine::Engine::BuildScope scope(engine());
        engine::GameObject* root = engine().CreateObject(path.substr(path.find_last_of('/') + 1), under);
        registered->build(*root);
        return root;
    }
};

}  // namespace testing_world
