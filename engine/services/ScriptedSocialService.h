#pragma once

// The social SDK of tests: whether it starts initialised and how its initialisation ends are up to
// the test, which can also cover and uncover the game; activations are counted.

#include <functional>

#include "engine/services/SocialService.h"

namespace engine {

class ScriptedSocialService : public SocialService {
  public:
    bool IsInitialised() const override { return initialised; }
    void Init(std::function<void()> onInitialised, std::function<void(bool)> onHideGame) override {
        ++inits;
        onInitialised_ = std::move(onInitialised);
        onHideGame_ = std::move(onHideGame);
    }
    void ActivateApp() override { ++activations; }

    // Ends a pending initialisation with or without success.
    void FinishInit(bool ok) {
        initialised = ok;
        if (onInitialised_) onInitialised_();
    }
    void SetGameShown(bool shown) {
        if (onHideGame_) onHideGame_(shown);
    }

    bool initialised = false;
    int inits = 0;
    int activations = 0;

  private:
    std::function<void()> onInitialised_;
    std::function<void(bool)> onHideGame_;
};

}  // namespace engine
