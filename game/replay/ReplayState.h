#pragma once

// The game's side of a replay: its saved values as they stand, the state a replay starts from,
// ends in and checks along the way.

#include <vector>

#include "engine/replay/ReplayLog.h"

namespace engine {
class KeyValueStore;
}

namespace game {

class ReplayState {
  public:
    // Every key of the save with the value a save made now would write.
    static std::vector<engine::ReplayStoreEntry> Current();
    // Every key of the save as `store` holds it.
    static std::vector<engine::ReplayStoreEntry> Stored(engine::KeyValueStore& store);
    // Every key's field as a new process has it, so a run recorded or replayed after another in the
    // same process starts where one of its own would.
    static void Reset();
    // Makes `store` hold exactly `entries` among the save's keys.
    static void Restore(engine::KeyValueStore& store, const std::vector<engine::ReplayStoreEntry>& entries);
};

}  // namespace game
