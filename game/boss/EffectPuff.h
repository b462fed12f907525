#pragma once

// A short effect on the field (smoke, a splash, the kill's celebration): its picture swells and
// fades out. How long its object stays is an AutoDestroy's business.

#include "engine/core/Component.h"

namespace game {

class EffectPuff : public engine::Component {
  public:
    float startScale = 0.5f;
    float endScale = 1.5f;
    float seconds = 1;

    void Start() override;
};

}  // namespace game
