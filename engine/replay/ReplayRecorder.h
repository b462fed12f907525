#pragma once

// Records a run as it plays: added as the engine's first system, it notes each tick's length and
// the screen's size, copies what the input step hands on, hears the app events sent between ticks,
// is told each clock reading and advert answer (ReplayClock, ReplayAdverts), and every
// kCheckpointTicks ticks keeps a digest of the state. Write saves the run so far; RequestSave does
// that at the end of the current tick into the save folder (a player's F9).

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/replay/ReplayLog.h"
#include "engine/ui/InputSystem.h"

namespace engine {

class Engine;

class ReplayRecorder : public EngineSystem, public InputSystem::Tap {
  public:
    using Snapshot = std::function<std::vector<ReplayStoreEntry>()>;
    // Told where a requested save went, or why it failed.
    using SaveDone = std::function<void(bool ok, const std::string& pathOrError)>;

    // `snapshot` gives the game's saved values as they stand now.
    static ReplayRecorder* Install(Engine& engine, ReplayHeader header, Snapshot snapshot);
    ReplayRecorder(Engine& engine, ReplayHeader header, Snapshot snapshot);

    void Input(Engine& engine) override;
    void Step(Engine& engine, std::vector<InputSystem::Event>& events) override;
    void Render(Engine& engine) override;
    void ApplicationPause(Engine& engine, bool paused) override;
    void ApplicationFocus(Engine& engine, bool focused) override;

    void NoteClock(const LocalDateTime& reading);
    void NoteAdvert(const AdCall& call);
    void NoteAnswer(bool yes) { log_.AddAnswer(yes); }

    // The run up to its last whole tick, ending in the store as it stands.
    ReplayLog Log() const;
    bool Write(const std::filesystem::path& file, std::string* error) const;

    // Where RequestSave writes (a folder of its own is made there).
    void SetSaveFolder(std::filesystem::path folder) { saveFolder_ = std::move(folder); }
    bool CanSave() const { return !saveFolder_.empty(); }
    void RequestSave(SaveDone done) { pendingSave_ = std::move(done); }

  private:
    Engine& engine_;
    ReplayLog log_;
    Snapshot snapshot_;
    int width_ = 0, height_ = 0;
    bool tapped_ = false;
    // Each pad axis's last recorded reading.
    std::map<int, float> axes_;
    std::filesystem::path saveFolder_;
    SaveDone pendingSave_;
};

}  // namespace engine
