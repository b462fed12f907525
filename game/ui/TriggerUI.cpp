#include "game/ui/TriggerUI.h"

#include "engine/core/Engine.h"
#include "engine/timing/Tweens.h"
#include "game/player/CameraFollow.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void TriggerUI::SetSize(float value) {
    _size = value;
    if (auto* cam = cameraFollow.Get()) cam->offset.y = value;
}

void TriggerUI::EnterPanelMode() {
    RunCameraFollow();
    if (auto* p = panel.Get()) p->SetActive(true);
    if (auto* j = joytickObject.Get()) j->SetActive(false);
    if (auto* j = joytickCon.Get()) j->StatusIdle();
}

void TriggerUI::Show() {
    EnterPanelMode();
    if (auto* player = GameplayContext::CurrentPlayer()) player->ShowBlade();
}

void TriggerUI::ShowNoBlade() { EnterPanelMode(); }

// Kills the running tween first, so a lift and a return do not both drive the size. Each starts
// from the current size: a return begun at 1.5 runs from 1.5 to 0.
void TriggerUI::TweenSizeTo(float target, float duration) {
    sizeTween_.Kill();
    engine::Handle<TriggerUI> self(this);
    sizeTween_ = engine::Tweens::ToFloat([self] { return self.Get() ? self->Size() : 0.0f; },
                                         [self](float v) {
                                             if (auto* t = self.Get()) t->SetSize(v);
                                         },
                                         target, duration, engine::Handle<engine::Tracked>(this))
                     .SetEase(engine::Ease::Linear);
}

void TriggerUI::RunCameraFollow() { TweenSizeTo(2.5f, 0.5f); }

void TriggerUI::BackCameraFollow() { TweenSizeTo(0, 0.25f); }

void TriggerUI::Hide() {
    // The camera's offset returns to zero immediately; Size stays put until a tween begins there.
    if (auto* cam = cameraFollow.Get()) cam->offset.y = 0;
    if (auto* p = panel.Get()) p->SetActive(false);
    if (auto* j = joytickObject.Get()) j->SetActive(true);
    if (auto* player = GameplayContext::CurrentPlayer()) player->CheckBlade();
}

}  // namespace game
