/*
 * Reads and writes the game's saved values as replay entries, taking SaveGameController's key list
 * as the definition of what belongs to a save.
 */
#include "game/replay/ReplayState.h"

#include "engine/io/MemoryStore.h"
#include "game/core/SaveGameController.h"

namespace game {

// WriteAll fills a throwaway memory store and Stored reads it back, so both ways of listing the
// state give entries of the same shape.
std::vector<engine::ReplayStoreEntry> ReplayState::Current() {
    engine::MemoryStore scratch;
    SaveGameController::WriteAll(scratch);
    return Stored(scratch);
}

std::vector<engine::ReplayStoreEntry> ReplayState::Stored(engine::KeyValueStore& store) {
    std::vector<engine::ReplayStoreEntry> entries;
    for (const std::string& key : SaveGameController::Keys()) entries.push_back({key, store.Get(key)});
    return entries;
}

void ReplayState::Reset() { SaveGameController::ResetAll(); }

void ReplayState::Restore(engine::KeyValueStore& store, const std::vector<engine::ReplayStoreEntry>& entries) {
    store.RunTransaction([&] {
        // Keys are cleared first, so one whose entry has no value ends up absent instead of
        // keeping its old value.
        for (const std::string& key : SaveGameController::Keys()) store.DeleteKey(key);
        for (const engine::ReplayStoreEntry& e : entries) {
            if (!e.value) continue;
            if (auto* i = std::get_if<std::int32_t>(&*e.value))
                store.SetInt(e.key, *i);
            else if (auto* f = std::get_if<float>(&*e.value))
                store.SetFloat(e.key, *f);
            else
                store.SetString(e.key, std::get<std::string>(*e.value));
        }
    });
}

}  // namespace game
