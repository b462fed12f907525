#pragma once

// Makes the image on its object blink white and red until told to stop: the storage-full warning
// on the storage bar.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace game {

class ImageFlicker : public engine::Component {
  public:
    engine::Handle<engine::Image> img;

    void OnCreate() override;
    void Flicker();
    // White now, red 0.25 s later.
    void ColorNormal();
    // Red now, white 0.15 s later.
    void ColorZero();
    // Stops every blink that runs and leaves the image white.
    void CancelFlicker();
};

}  // namespace game
