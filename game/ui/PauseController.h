#pragma once

// The player's pause: Esc (with no panel open), P, the pad's Start (or the window losing focus)
// saves the game and stops play under a dimmed card until the next key, pad button or tap. Game
// time runs only while the game is shown (the platform tells when an advert or the background
// covers it) and not paused; both reasons meet in GameShown and Pause, which set the engine's time
// scale. One instance lives for the whole run.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
}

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
    void Pause();
    void Resume();
    // The platform covers the game (false) or shows it again (true).
    static void GameShown(engine::Engine& engine, bool shown);

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

  private:
    bool InPlay() const;
    // Time runs while the game is shown and not paused.
    static void ApplyTimeScale(engine::Engine& engine);

    static inline engine::Handle<PauseController> instance_;
    static inline bool gameShown_ = true;
    bool paused_ = false;
    // A pausing key press is not also the one that resumes.
    long pausedFrame_ = -1;
};

}  // namespace game
