#pragma once

// The loading screen: fills its bar in 100 steps, then opens "GamePlay" (or "Menu" for type 1).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/timing/Routine.h"
#include "engine/ui/Image.h"

namespace game {

class LoadingController : public engine::Component {
  public:
    engine::Handle<engine::Image> clipBar;
    float fillProgress = 0;
    int type = 0;

    void Start() override;
    void RunLoading();
    void RunLoadingMenu();

  private:
    engine::Routine LoadingScene();
    engine::Routine LoadingSceneMenu();
    engine::Routine Fill(float step, const char* scene);
};

}  // namespace game
