#pragma once

// A player with its blade ring at the origin, the quest slots wheat / corn / cow, the produce
// weights in the tables, and the harvest templates registered from small known values.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Observer.h"
#include "game/harvest/AnimalController.h"
#include "game/harvest/FruitController.h"
#include "game/harvest/HarvestTemplates.h"
#include "tests/game/player/PlayerFixture.h"

namespace harvest_test {

inline game::TargetTuning Kind(std::string name, int type, float hp, int number, float cooldown, float speed = 0) {
    game::TargetTuning t;
    t.name = std::move(name);
    t.typeFruit = type;
    t.hp = hp;
    t.numberFruit = number;
    t.timeCooldown = cooldown;
    t.speed = speed;
    return t;
}

inline game::HarvestTuning SmallTuning() {
    game::HarvestTuning h;
    h.crops = {Kind("wheat", 0, 3, 2, 6), Kind("corn", 1, 2, 0, 6), Kind("carrot", 2, 1, 1, 6),
               Kind("tomato", 3, 1, 1, 6)};
    h.trees = {Kind("oak", 1000, 1, 3, 0)};
    h.animals = {Kind("cow", 100, 10, 2, 8, 2.0f)};
    return h;
}

class HarvestFixture : public player_test::PlayerFixture {
  protected:
    void SetUp() override {
        game::FruitController::isBossDisappear = true;
        game::GameManager::tutorial = 3;
        for (int k = 0; k < 4; ++k) game::DataGame::listDataPriceFruit.push_back(Price(k, 5 + k));
        game::DataGame::listDataPriceAnimal.push_back(Price(100, 10));
        game::HarvestTemplates::Register(w.engine, SmallTuning());
        Spawn();
        player().idFruit = {0, 1, 100};
    }

    static std::shared_ptr<game::DataPriceFruit> Price(int id, int points) {
        auto p = std::make_shared<game::DataPriceFruit>();
        p->idFruit = id;
        p->pointFruit = points;
        return p;
    }

    // A target from its template at a world point, after its first frame.
    template <class T = game::FruitController>
    T& Place(const std::string& path, engine::Vec2 at) {
        engine::GameObject* o = w.engine.Instantiate(path, {at.x, at.y, 0});
        w.RunFrames(1);
        return *o->GetComponent<T>();
    }

    // Produce pieces draw in front of everything, on their own layer.
    size_t PiecesInFlight() {
        size_t n = 0;
        for (auto* s : w.engine.FindAll<engine::SpriteRenderer>())
            if (s->sortingLayer == "Foreground") ++n;
        return n;
    }

    engine::Transform& playerTransform() { return player().transform(); }
};

}  // namespace harvest_test
