#pragma once

// A PNG of the engine's current state, drawn by the offscreen renderer at the given size. Game
// time does not move and no visibility callbacks are sent.

#include <string>

namespace engine {

class Engine;

bool SaveScreenshot(Engine& engine, const std::string& path, int width, int height);

}  // namespace engine
