#pragma once

// The flight of a piece (produce, wood, a coin) from where it comes out to what takes it: a hop out
// to a spot beside the giver, then, after the giver's pause, a jump into the receiver. Harvests and
// the player's hand-overs share it; each passes its own heights and times.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {
class Engine;
}

namespace game {

class PieceFlight {
  public:
    using Landed = std::function<void(engine::Handle<engine::GameObject> piece)>;

    // Makes a piece of `path` at `from` and hops it to `spot` (out-sine); `landed` gets it when the
    // hop ends. False when the template could not be made.
    static bool HopOut(engine::Engine& engine, const std::string& path, engine::Vec3 from, float rotation,
                       engine::Vec3 spot, float power, float seconds, Landed landed);
    // Jumps the piece into `target` (it becomes the target's child); `arrived` runs on landing, then
    // the piece goes. With the target gone the piece just goes.
    static void JumpInto(engine::Handle<engine::GameObject> piece, engine::Handle<engine::Transform> target,
                         float power, float seconds, std::function<void()> arrived);
};

}  // namespace game
