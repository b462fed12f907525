#pragma once

// Checks of a panel as drawn: every text it shows lies inside its own box, and no two of its
// texts' boxes overlap. Draw the panel first (SaveScreenshot draws it with the real fonts).

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SmoothScaling.h"

namespace engine {
class Engine;
class GameObject;
class OffscreenRenderer;
class RenderSystem;
}  // namespace engine

namespace testing_world {

// One line per text that runs out of its box or whose box overlaps another's, naming both texts;
// empty when the panel reads cleanly.
std::vector<std::string> TextProblems(engine::GameObject& root);

// Lays out every text the engine's current state shows, as a phone of that size would with the
// real fonts but without drawing a pixel (quick enough to walk every panel in every language), and
// names each text under `root` a player must read that is drawn under minPixels high on that screen
// or runs out of its box. Empty when all read well. The engine's text rasteriser is used.
std::vector<std::string> ReadableProblems(engine::Engine& engine, engine::GameObject& root, int width, int height,
                                          float minPixels);

// Draws the engine's current state as a phone of a given size would show it, with one offscreen
// renderer per size kept for the camera's life (so the art is rasterised once, not per picture).
// With ORCHARDINE_LOOK_DIR set, each picture is also kept there as a PNG under its name.
class LookCamera {
  public:
    explicit LookCamera(engine::Engine& engine);
    ~LookCamera();
    bool Shoot(int width, int height, const std::string& name);

  private:
    engine::Engine& engine_;
    engine::RenderSystem* render_;
    engine::SmoothScaling smooth_;
    std::filesystem::path keep_;
    std::map<std::pair<int, int>, std::unique_ptr<engine::OffscreenRenderer>> renderers_;
};

}  // namespace testing_world
