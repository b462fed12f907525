#pragma once

// Moves one key between the key-value store and its field: writes the field in the key's stored
// form, and loads the stored entry under the key's rules (see StoreKey), logging every value it
// had to change.

#include <string>

#include "engine/io/KeyValueStore.h"
#include "game/wiring/StoreKey.h"

namespace game {

class StoreEntry {
  public:
    static void Write(engine::KeyValueStore& store, const StoreKey& key);
    // A key the store lacks leaves its field as it is.
    static void Load(engine::KeyValueStore& store, const StoreKey& key);

    // A stored value as the log shows it.
    static std::string Describe(const engine::KeyValueStore::Value& value);
};

}  // namespace game
