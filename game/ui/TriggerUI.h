#pragma once

// Switches the gameplay screen into and out of panel mode: while a panel is open the joystick is
// hidden, the player stops, a backdrop shows and the camera lifts.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/timing/TweenRef.h"

namespace game {

class CameraFollow;
class JoytickController;

class TriggerUI : public engine::Component {
  public:
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::GameObject> joytickObject;
    engine::Handle<CameraFollow> cameraFollow;
    engine::Handle<JoytickController> joytickCon;

    float Size() const { return _size; }
    void SetSize(float value);

    void Show();
    void ShowNoBlade();
    void RunCameraFollow();
    void BackCameraFollow();
    void Hide();

  private:
    void EnterPanelMode();
    void TweenSizeTo(float target, float duration);

    float _size = 0;
    engine::TweenRef sizeTween_;
};

}  // namespace game
