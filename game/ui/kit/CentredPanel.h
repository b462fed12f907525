#pragma once

// A panel in the middle of the screen (settings, daily reward). The screen stretches it over the
// full-screen anchor; its board pops in from 0.3 of its size and shrinks back before the panel
// goes. The panel's own backdrop dims the play area and keeps presses off it.

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/timing/TweenRef.h"
#include "game/ui/kit/KitPanel.h"

namespace game {

class CentredPanel : public KitPanel {
  public:
    static constexpr float kSmallScale = 0.3f;
    static constexpr float kInTime = 0.5f;
    static constexpr float kOutTime = 0.25f;

    engine::Handle<engine::Transform> board;

    // The board from 0.3 to full size, 0.5 s out-sine.
    void AnimStart();
    // The board down to 0.3, 0.25 s linear, then DestroyObject(). Once on its way out, further
    // calls do nothing.
    void AnimEnd();
    virtual void DestroyObject();

  private:
    engine::TweenRef scale_;
};

}  // namespace game
