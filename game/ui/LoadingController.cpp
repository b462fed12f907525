/*
 * Fills a bar in timed steps and then loads a scene, with type choosing both the pace and the
 * scene.
 */
#include "game/ui/LoadingController.h"

#include "engine/core/Engine.h"

namespace game {

void LoadingController::Start() {
    engine().SetTimeScale(1);
    if (type == 0)
        RunLoading();
    else
        RunLoadingMenu();
}

void LoadingController::RunLoading() { StartRoutine(LoadingScene()); }

void LoadingController::RunLoadingMenu() { StartRoutine(LoadingSceneMenu()); }

engine::Routine LoadingController::LoadingScene() { return Fill(0.015f, "GamePlay"); }

engine::Routine LoadingController::LoadingSceneMenu() { return Fill(0.01f, "Menu"); }

engine::Routine LoadingController::Fill(float step, const char* scene) {
    // 100 steps of 0.015 s nominally take 1.5 s, and the menu's 0.01 s steps take 1 s.
    int count = 0;
    co_await engine::Wait(step);
    while (true) {
        fillProgress += 0.01f;
        if (auto* bar = clipBar.Get()) bar->fillAmount = fillProgress;
        ++count;
        // The integer count decides the end, since summing 0.01f a hundred times need not give
        // exactly 1.
        if (count >= 100) {
            engine().LoadScene(scene);
            co_return;
        }
        co_await engine::Wait(step);
    }
}

}  // namespace game
