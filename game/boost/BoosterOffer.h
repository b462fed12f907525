#pragma once

// What the two booster offer panels share: they are opened for a box on the field and come up
// from the bottom with the play area dimmed (blades put away). Taking the boost removes the box;
// closing without it leaves the box where it lies.

#include "engine/core/Handle.h"
#include "game/services/AdsRewardReceiver.h"
#include "game/ui/kit/SlidePanel.h"

namespace engine {
class GameObject;
}

namespace game {

class BoosterOffer : public SlidePanel, public AdsRewardReceiver {
  public:
    int idBooster = 0;
    // The box on the field the panel was opened for.
    engine::Handle<engine::GameObject> objectBooster;

    void Start() override;

    // Once the panel is on its way out its buttons do nothing, so a second tap cannot take the
    // boost twice.
    void OnclickClose();

  protected:
    // The box goes once its boost is taken, unless its time ran out meanwhile.
    void DestroyBox();
};

}  // namespace game
