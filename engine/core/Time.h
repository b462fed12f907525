#pragma once

// Frame time as game code reads it. deltaTime and time are scaled by timeScale.

namespace engine {

struct Time {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    long frameCount = 0;
};

}  // namespace engine
