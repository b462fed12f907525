#pragma once

// A panel the gameplay screen opens from a template: right after it is made it is handed the
// screen. What else it opens for (a farmer, a booster, a reward) its opener hands it through the
// panel's own setters.

#include "engine/core/Component.h"

namespace game {

class IGameplayScreen;

class GameplayPanel : public engine::Component {
  public:
    virtual void SetParam(IGameplayScreen* screen) = 0;
};

}  // namespace game
