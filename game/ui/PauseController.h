#pragma once

// Stops game time while the game is paused and while a full-screen advert shows. Esc or P pauses
// play (as does the window losing focus): a dimmed card says so until the next key or tap. The
// time scale goes to 0 while either holds and back to what it was once neither does; it is held at
// 0 every frame meanwhile, so a scene that sets its own scale on start (the loading bar) waits too.
// One instance lives for the whole run.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/AdvertService.h"

namespace game {

class PauseController : public engine::Component {
  public:
    static constexpr int kSortingOrder = 20000;
    // The scene in which the player can pause.
    static constexpr const char* kPlayScene = "GamePlay";

    // The card: a full-screen shade that takes every press, over a panel with the two texts.
    engine::Handle<engine::GameObject> card;

    // Builds the controller and its card on `root`, kept across scene loads.
    static PauseController* Build(engine::GameObject& root);
    static PauseController* Instance() { return instance_.Get(); }

    bool paused() const { return paused_; }
    bool advertShowing() const { return advertShowing_[0] || advertShowing_[1]; }
    void Pause();
    void Resume();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

  private:
    bool InPlay() const;
    void ApplyTimeScale();

    static inline engine::Handle<PauseController> instance_;
    bool paused_ = false;
    // A pausing key press is not also the one that resumes.
    long pausedFrame_ = -1;
    bool advertShowing_[2] = {false, false};
    bool holding_ = false;
    float resumeScale_ = 1;
    engine::AdvertService::ListenerId listeners_[2] = {0, 0};
};

}  // namespace game
