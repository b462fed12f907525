#pragma once

// Removes its object a set time after its first frame: the lifetime of short effects on the field
// (the boss's smoke, the splash of its jump, the kill's celebration).

#include "engine/core/Component.h"
#include "engine/timing/Routine.h"

namespace game {

class AutoDestroy : public engine::Component {
  public:
    float timeToDestroy = 0;

    void Start() override;

  private:
    engine::Routine _DestroyObj();
};

}  // namespace game
