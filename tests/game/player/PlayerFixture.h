#pragma once

// A headless world with a player built by PlayerTemplate in a scene context of its own (the player
// and a screen that records what it is asked), skins in the tables, the popup and effect templates
// registered, and small harvest targets to put in reach.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/delivery/SystemDelivery.h"
#include "game/harvest/BladeController.h"
#include "game/harvest/IHit.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerTemplate.h"
#include "game/ui/MotionGame.h"
#include "game/ui/PopupTemplates.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/FakeScreen.h"
#include "tests/support/TestWorld.h"

namespace player_test {

// A harvest target that counts what reaches it.
class Target : public engine::Component, public game::IHit {
  public:
    int strength = 0;
    int hits = 0;
    int instant = 0;
    bool lastMaxCap = false;
    void Thuhoach(engine::Transform&, bool isMaxCap) override {
        ++hits;
        lastMaxCap = isMaxCap;
    }
    void ThuhoachNow(engine::Transform&) override { ++instant; }
    int Strength() const override { return strength; }
};

inline game::PlayerTuning Tuning() {
    game::PlayerTuning t;
    t.baseSpeed = 3;
    t.upgradeSpeed = 0.5f;
    t.maxSpeed = 6;
    t.timeMaxSkill = 10;
    t.capacityUpgrade = 20;
    t.cameraOffset = {0, 1, 0};
    return t;
}

inline game::BladeTuning Blades() {
    game::BladeTuning b;
    b.speedBase = 180;
    b.upSpeed = 20;
    b.durationBase = 1.2f;
    b.upDuration = 0.1f;
    b.baseCountBlade = 2;
    b.upSize = 0.1f;
    b.bladeObjects = 8;
    return b;
}

class PlayerFixture : public ::testing::Test {
  protected:
    PlayerFixture() {
        game::DataGame::ClearTables();
        // Skin k: bonus type k % 4, values 10k+1, 10k+2, 10k+3.
        for (int k = 0; k < 15; ++k) {
            auto s = std::make_shared<game::DataSkin>();
            s->id = k;
            s->type = k % 4;
            s->data = {10 * k + 1, 10 * k + 2, 10 * k + 3};
            game::DataGame::listDataSkin.push_back(s);
        }
        game::PopupTemplates::Register(w.engine);
        game::PlayerTemplate::Register(w.engine);
    }
    ~PlayerFixture() override { game::DataGame::ClearTables(); }

    // Builds the player at the origin and runs its first frame.
    void Spawn(game::PlayerTuning t = Tuning(), game::BladeTuning b = Blades()) {
        {
            engine::Engine::BuildScope scope(w.engine);
            BuildPlayer(t, b);
        }
        w.RunFrames(1);
    }
    // The context and the player in it; call inside a build scope.
    void BuildPlayer(game::PlayerTuning t = Tuning(), game::BladeTuning b = Blades()) {
        context = game::GameplayContext::Create(w.engine);
        root = w.engine.CreateObject("Player");
        parts = game::PlayerTemplate::Build(*root, t, b);
        screen = testing_world::FakeScreen::Make(w.engine);
        context->player = parts.player;
        context->screen = screen;
        context->blades = parts.blades;
        context->joystick = parts.joystick;
        context->arrow = parts.arrow;
    }

    // A trigger area with this tag, 2 x 2 units, as the maps place them.
    engine::GameObject* Area(const std::string& tag, engine::Vec2 at = {20, 0}) {
        engine::GameObject* o = w.engine.CreateObject(tag);
        o->SetTag(tag);
        o->transform().SetPosition({at.x, at.y, 0});
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2});
        box->SetTrigger(true);
        return o;
    }

    Target* AddTarget(engine::Vec2 at, int strength = 0, engine::Vec2 size = {0.4f, 0.4f}) {
        engine::GameObject* o = w.engine.CreateObject("Target");
        o->SetLayer(engine::Layers::NameToLayer("Fruit"));
        o->transform().SetPosition({at.x, at.y, 0});
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        auto* t = o->AddComponent<Target>();
        t->strength = strength;
        return t;
    }

    size_t Popups() const { return w.engine.FindAll<game::MotionGame>().size(); }
    // The farmer of each hiring panel the player asked for, in order.
    std::vector<int> HiringPanels() const {
        std::vector<int> farmers;
        for (auto* p : screen->Made<game::SystemDelivery>()) farmers.push_back(p->idDelivery);
        return farmers;
    }

    game::JoytickController& joy() { return *parts.joystick.Get(); }
    game::PlayerController& player() { return *parts.player.Get(); }
    game::BladeController& blades() { return *parts.blades.Get(); }

    testing_world::TestWorld w;
    game::GameplayContext* context = nullptr;
    engine::GameObject* root = nullptr;
    game::PlayerParts parts;
    // What the player asked of the screen.
    testing_world::FakeScreen* screen = nullptr;
};

}  // namespace player_test
