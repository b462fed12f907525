/*
 * Turns one quest slot into living produce as the component starts: the slot gives a produce id,
 * and the range of that id decides between a grid of crops and a group of roaming animals. The
 * corner markers are read before anything is spawned, because animals take both their starting
 * points and their roaming limits from those bounds. A slot without produce, or an id without a
 * template, leaves the field empty.
 */
#include "game/harvest/FruitGenerator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/harvest/AnimalController.h"
#include "game/player/PlayerController.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void FruitGenerator::Start() {
    if (auto* up = pointUp.Get()) {
        minX = up->position().x;
        maxY = up->position().y;
    }
    if (auto* down = pointDown.Get()) {
        maxX = down->position().x;
        minY = down->position().y;
    }
    // An empty brown bed beside the stage's fields would look like something still to grow.
    if (auto* soil = bed.Get()) soil->SetActive(ProduceId() >= 0);
    GenerateFruit();
}

// Gives -1 for no produce: there is no current player, or the slot lies outside 0 to 2.
int FruitGenerator::ProduceId() const {
    auto* player = GameplayContext::CurrentPlayer();
    if (!player || fruitId < 0 || fruitId > 2) return -1;
    return player->idFruit[fruitId];
}

void FruitGenerator::GenerateFruit() {
    int id = ProduceId();
    if (id < 0) return;
    if (id >= FruitController::kFirstAnimal) {
        InstanceAnimal();
        return;
    }
    if (id >= static_cast<int>(fruitTemplate.size()) || fruitTemplate[id].empty()) return;
    engine::Engine& e = engine();
    // With both spacings at 1.2, column 2 and row 1 land at (2.4, -1.2) from the field, whose
    // children the crops are.
    for (int i = 0; i < col; ++i)
        for (int j = 0; j < row; ++j)
            if (auto* crop = e.Instantiate(fruitTemplate[id], &transform()))
                crop->transform().SetLocalPosition({spaceX * i, -spaceY * j, 0});
}

void FruitGenerator::InstanceAnimal() {
    int entry = ProduceId() - FruitController::kFirstAnimal;
    if (entry < 0 || entry >= static_cast<int>(animalTemplate.size()) || animalTemplate[entry].empty()) return;
    engine::Engine& e = engine();
    for (int k = 0; k < amount; ++k) {
        float x = e.random().Range(minX, maxX);
        float y = e.random().Range(minY, maxY);
        engine::GameObject* o = e.Instantiate(animalTemplate[entry], {x, y, 0});
        if (!o) continue;
        if (auto* animal = o->GetComponent<AnimalController>()) animal->SetParam(minX, maxX, minY, maxY, this);
    }
}

}  // namespace game
