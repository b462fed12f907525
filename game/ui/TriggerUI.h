#pragma once

// Puts the gameplay screen in and out of panel mode. With a panel up, the stick is hidden, the player
// halts, a backdrop appears and the camera rises.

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
