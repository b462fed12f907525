#pragma once

// A panel that comes up from the bottom of the screen. The screen puts it under its lower anchor
// at anchored y -600, out of sight; SlideIn raises it and dims the play area, SlideOut lowers it
// again and then DestroyObject restores the play area and removes the panel.
//
//   void SystemDelivery::Start() { SlideIn(kShortY, Dim::NoBlades); ... }
//   void SystemDelivery::OnclickClose() { AudioBtnAll(); SlideOut(); }

#include "engine/core/Handle.h"
#include "engine/timing/TweenRef.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/kit/KitPanel.h"

namespace game {

class SlidePanel : public KitPanel {
  public:
    static constexpr float kHiddenY = -600;
    // Where each kind of panel stops: upgrade, factory and shop; delivery and boosters; offers.
    static constexpr float kTallY = 500;
    static constexpr float kShortY = 250;
    static constexpr float kOfferY = 260;
    static constexpr float kInTime = 0.5f;
    static constexpr float kOutTime = 0.25f;

    // Whether the blades show while the panel is up (TriggerUIShow) or not (TriggerUIShowNoBlade).
    enum class Dim { WithBlades, NoBlades };

    // The rectangle that moves; the panel's own unless a template sets another.
    engine::Handle<engine::RectTransform> rectTrans;

    void OnCreate() override;

    // Slides the anchored y to openY (0.5 s, out-sine) and dims the play area.
    void SlideIn(float openY, Dim dim);
    // Starts the camera's return, slides back to -600 (0.25 s, out-sine), then DestroyObject().
    // Once the panel is on its way out, further calls do nothing.
    void SlideOut();
    // Gives the field back (TriggerHide) and removes the panel. Panels with more to do once they
    // are down override it and call this one.
    virtual void DestroyObject();
    // Standing still at one of the stops above, or where SlideIn sent it (taps land where they are
    // aimed).
    bool AtRest() const;

  private:
    void SlideTo(float y, float duration);

    engine::TweenRef slide_;
    float openY_ = kTallY;
};

}  // namespace game
