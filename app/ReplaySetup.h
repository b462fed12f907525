#pragma once

// How the app records a run and plays one back: reading and checking a replay file, the recording's
// starting point, and the services and systems each puts in the engine.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/io/SystemClock.h"
#include "engine/replay/ReplayLog.h"
#include "engine/services/AdvertService.h"

namespace engine {
class Engine;
class KeyValueStore;
class Clock;
class ReplayPlayer;
class ReplayRecorder;
}  // namespace engine

namespace app {

class ReplaySetup {
  public:
    // The digest of the designer files the assets hold now.
    static std::uint64_t DesignerDigest();
    // The replay in `file`, refused (nullopt, *error says why) when it is damaged or was recorded by
    // another build or on other designer files.
    static std::optional<engine::ReplayLog> Read(const std::string& file, std::string* error);
    // The system clock's sources: the OS's, or with --clock-start a clock that runs with the frames.
    static engine::SystemClock::Sources ClockSources(engine::Engine& engine, const Options& options);
    // The options a replay's run takes from its recording.
    static void Apply(const engine::ReplayLog& log, Options& options);

    // Records from here: the store and clock memory as they are now, the engine's first system, the
    // clock in front of `clock`.
    static engine::ReplayRecorder* StartRecording(engine::Engine& engine, const Options& options,
                                                  engine::KeyValueStore& store, engine::KeyValueStore& clockStore,
                                                  std::shared_ptr<engine::Clock> clock,
                                                  const std::filesystem::path& dataDir);
    // Puts the recording's store (and the files beside it) in place and plays it: the engine's
    // first system and its clock. Before the platform's services read those files.
    static engine::ReplayPlayer* StartReplay(engine::Engine& engine, engine::ReplayLog log,
                                             engine::KeyValueStore& store, const std::filesystem::path& dataDir);
    // Once the platform's services are in: the adverts answer through the recorder or player. The
    // tap returned must outlive the engine.
    static std::unique_ptr<engine::AdvertService::Tap> TapAdverts(engine::Engine& engine,
                                                                  engine::ReplayRecorder* recorder,
                                                                  engine::ReplayPlayer* player);
    // The replay's verdict on stderr; the exit code.
    static int Report(const engine::ReplayPlayer& player, const std::string& file);
};

}  // namespace app
