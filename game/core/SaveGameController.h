#pragma once

// Keeps the game state in the key-value store: every field under its own key (the game's own keys
// here, the rest registered by the features that own them), loaded when the controller is created
// and written back, as one transaction, on pause, resume, quit and a stage win.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class KeyValueStore;
}

namespace game {

class SaveGameController : public engine::Component {
  public:
    // The highest stage a store may name; beyond it a stored stage is taken as damaged.
    static constexpr int kMaxStage = 9999;

    static SaveGameController* Instance() { return instance.Get(); }
    // Writes every key from the current values. False when the store is missing or refused the save,
    // in which case the previous save stays whole.
    static bool SaveGame();
    // Writes every key's current value into `store` as a save would, without settling anything first.
    static void WriteAll(engine::KeyValueStore& store);
    // Sets every key's field to its default, as a new process has them before a load.
    static void ResetAll();
    // Run first by every save: settles what is still owed to the state (hand-overs in flight).
    static inline void (*beforeSave)() = nullptr;
    // The names of every key, the game's own and the features', in the order they are written and
    // read.
    static std::vector<std::string> Keys();

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void LoadGame();
    void FixTime();

    static engine::Handle<SaveGameController> instance;
};

}  // namespace game
