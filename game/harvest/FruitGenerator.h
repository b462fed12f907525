#pragma once

// A field on the map that fills itself, once, with the produce of one of the stage's quest
// slots: a grid of crops growing right and down from its position, or, for an animal's produce,
// a number of animals wandering inside the rectangle between its two corner markers.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class FruitGenerator : public engine::Component {
  public:
    // Crop template paths by produce id, animal template paths by produce id - 100.
    std::vector<std::string> fruitTemplate;
    std::vector<std::string> animalTemplate;
    float spaceX = 1;
    float spaceY = 1;
    int row = 0;
    int col = 0;
    // The quest slot (0 to 2) whose produce grows here.
    int fruitId = 0;
    int amount = 0;
    engine::Handle<engine::Transform> pointUp;
    engine::Handle<engine::Transform> pointDown;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The soil drawn under the field; hidden when the stage does not use the field's slot.
    engine::Handle<engine::GameObject> bed;

    void Start() override;

    void GenerateFruit();
    void InstanceAnimal();

  private:
    int ProduceId() const;
};

}  // namespace game
