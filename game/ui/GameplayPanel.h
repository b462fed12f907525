#pragma once

// A panel the gameplay screen opens from a template: it is handed the screen right after it is made.

#include "engine/core/Component.h"

namespace game {

class UIGameplay;

class GameplayPanel : public engine::Component {
  public:
    virtual void SetParam(UIGameplay* screen) = 0;
};

}  // namespace game
