/*
 * Prepares a small boss world for each test and takes its shared state down afterwards. SetUp
 * writes the static game state first, then spawns the player, creates the context, registers the
 * templates and builds the lane and countdown, and runs one frame before the test body begins.
 * Bring makes a boss without waiting for the countdown, while Current and Count look at what the
 * scene holds. Observer callbacks count the boss messages; they capture the fixture, so TearDown
 * has to remove them.
 */
#pragma once

// A player at the origin with its fake screen as the scene's screen, two boss records (a coin boss
// and a gem boss), the boss templates, and a lane of 16 by 2 units well away from the player, with
// the countdown beside it.

#include <any>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/boss/BossController.h"
#include "game/boss/BossTemplates.h"
#include "game/boss/CreateBossController.h"
#include "game/boss/PointBossMove.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/Observer.h"
#include "game/economy/HandOverLedger.h"
#include "game/harvest/FruitController.h"
#include "game/wiring/GameplayContext.h"
#include "tests/game/player/PlayerFixture.h"

namespace boss_test {

// The neighbouring ints are easily swapped without a compile error: {"Troll", 3, 20, 2, Gem, 4, 7}
// is speed 3, 20 hit points, strength 2, a reward of 4 gems and a coin drop of 7.
inline std::shared_ptr<game::BossInfo> Record(const std::string& name, float speed, int hp, int strength,
                                              game::TypeReward type, int amount, int coinDrop) {
    auto b = std::make_shared<game::BossInfo>();
    b->name = name;
    b->speed = speed;
    b->hp = hp;
    b->strength = strength;
    b->rewardInfo = {type, amount, coinDrop};
    return b;
}

class BossFixture : public player_test::PlayerFixture {
  protected:
    static constexpr float kStartX = 20, kEndX = 36;

    void SetUp() override {
        // These statics outlive a test, so they are put back before anything is spawned that could
        // read them.
        game::HandOverLedger::Clear();
        game::FruitController::isBossDisappear = true;
        game::BossController::currentHp = 0;
        game::CreateBossController::timeCountDown = 0;
        game::DataGame::listDataBoss = {Record("Scarecrow", 2, 10, 1, game::TypeReward::Coin, 100, 5),
                                        Record("Troll", 3, 20, 2, game::TypeReward::Gem, 4, 7)};
        game::DataGame::_timeBossAppear = 30;
        game::GameManager::stage = 1;
        Spawn();
        context = game::GameplayContext::Create(w.engine);
        context->screen = screen;
        game::BossTuning tuning;
        // Read here, during SetUp, so a derived fixture has to set percent in its constructor; a
        // change in the test body comes too late for the templates.
        tuning.percent = percent;
        game::BossTemplates::Register(w.engine, tuning);
        {
            engine::Engine::BuildScope scope(w.engine);
            engine::GameObject* lane = w.engine.CreateObject("PointBossMove");
            // The markers become children in the order start, middle, end, before the lane
            // component is added.
            for (engine::Vec3 p : {engine::Vec3{kStartX, 10, 0}, engine::Vec3{28, 11, 0}, engine::Vec3{kEndX, 12, 0}})
                w.engine.CreateObject("Marker", &lane->transform())->transform().SetPosition(p);
            lane->AddComponent<game::PointBossMove>();
            countdown = w.engine.CreateObject("CreateBoss")->AddComponent<game::CreateBossController>();
            countdown->boss = game::BossTemplates::kBoss;
        }
        auto& bus = game::Observer::Instance();
        bus.AddObserver(game::TopicName::camMoveToPlayer,
                        game::Observer::Callback(this, "cam", [this](const std::any&) { ++camBack; }));
        bus.AddObserver(game::TopicName::bossAppear,
                        game::Observer::Callback(this, "appear", [this](const std::any&) { ++appeared; }));
        bus.AddObserver(game::TopicName::onDestroyBoss,
                        game::Observer::Callback(this, "gone", [this](const std::any&) { ++gone; }));
        w.RunFrames(1);
    }
    void TearDown() override {
        auto& bus = game::Observer::Instance();
        // The null function stands in for the lambda: owner and name are what the two callbacks
        // share.
        bus.RemoveObserver(game::TopicName::camMoveToPlayer, game::Observer::Callback(this, "cam", nullptr));
        bus.RemoveObserver(game::TopicName::onDestroyBoss, game::Observer::Callback(this, "gone", nullptr));
        bus.RemoveObserver(game::TopicName::bossAppear, game::Observer::Callback(this, "appear", nullptr));
        game::HandOverLedger::Clear();
        game::DataGame::_timeBossAppear = 0;
    }

    // A boss brought at once, after its creation frame.
    game::BossController& Bring() {
        // The controller sits somewhere below the created object. The reference holds only while
        // that boss exists, so a test that outlives it asks Current, which gives null then.
        engine::GameObject* o = countdown->CreateBoss();
        EXPECT_NE(o, nullptr);
        w.RunFrames(1);
        return *o->GetComponentInChildren<game::BossController>();
    }
    game::BossController* Current() { return w.engine.FindFirst<game::BossController>(); }
    size_t Count(const std::string& name) {
        size_t n = 0;
        // An object queued for destruction counts as gone already, though it is still in the list.
        for (auto& o : w.engine.activeScene().objects()) n += !o->IsDestroyQueued() && o->name() == name;
        return n;
    }

    int percent = 0;
    game::GameplayContext* context = nullptr;
    game::CreateBossController* countdown = nullptr;
    int camBack = 0;
    int gone = 0;
    int appeared = 0;
};

}  // namespace boss_test
