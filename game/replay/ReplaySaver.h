#pragma once

// Saves the run as a replay beside the save when the player asks (F9, or the pause card's entry),
// for a bug report, and says where it went. Only a recorded run (a window's) can; a replay playing
// back has nothing to save.

#include "engine/core/Component.h"

namespace game {

class ReplaySaver : public engine::Component {
  public:
    // The entry's name on the pause card.
    static constexpr const char* kEntry = "ReplayEntry";

    static void Add(engine::Engine& engine);
    // Asks for the save at the end of this frame; false when this run is not being recorded.
    static bool Save(engine::Engine& engine);

    void Update() override;

  private:
    // The pause card is made once a run and outlives the scene: its entry is added once.
    static void AddPauseEntry();
};

}  // namespace game
