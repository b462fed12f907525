/*
 * Captures what a run starts from in a replay header, and later puts that same start back so the
 * run can be played again. For a replay, Read checks the file, Apply copies its settings into the
 * options, StartReplay restores the store and installs the player, and Report turns the outcome
 * into an exit code. For a recording, StartRecording fills the header and installs the recorder.
 * Both paths replace the engine's clock service, and TapAdverts joins whichever of the two is
 * running to the adverts. The state shared between the calls is the engine's services and the game
 * state that both starts reset.
 */
#include "app/ReplaySetup.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/DesktopServices.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Engine.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/SystemClock.h"
#include "engine/replay/ReplayAdverts.h"
#include "engine/replay/ReplayClock.h"
#include "engine/replay/ReplayDigest.h"
#include "engine/replay/ReplayPlayer.h"
#include "engine/replay/ReplayRecorder.h"
#include "engine/services/AdvertService.h"
#include "game/replay/ReplayState.h"

namespace app {

namespace {
// The files beside the save that play reads, carried in a recording.
constexpr const char* kCarried[] = {kRatingRecord};

// Pads to 16 digits so two digests line up in a message: 255 gives 00000000000000ff. The 16 digits
// and the terminator fit in the 20 characters.
std::string Hex(std::uint64_t v) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}
}  // namespace

// Recording and checking both come through here, so they must cover the same folders: a folder
// added to the list changes the digest and makes earlier recordings refused. Read catches a
// DataError from this call, while StartRecording lets it pass to its caller.
std::uint64_t ReplaySetup::DesignerDigest() {
    return engine::ReplayDigest::Folders(engine::AssetPaths::Root(), {"data", "maps"});
}

// The checks run from the file itself to the build, the designer files and the set-up text, and
// the first to fail writes the message and ends the call. `error` must not be null; on success it
// is left untouched.
std::optional<engine::ReplayLog> ReplaySetup::Read(const std::string& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = "cannot read " + file;
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    auto log = engine::ReplayLog::Decode(bytes, &why);
    if (!log) {
        *error = file + ": " + why;
        return std::nullopt;
    }
    // The version must match exactly. Testing it before the digest means a recording from another
    // build is reported as that, even when its designer files differ too.
    if (log->header.buildVersion != engine::build::kVersion) {
        *error = file + ": recorded by orchardine " + log->header.buildVersion + ", this is " + engine::build::kVersion;
        return std::nullopt;
    }
    std::uint64_t now = 0;
    try {
        now = DesignerDigest();
    } catch (const engine::DataError& e) {
        *error = e.what();
        return std::nullopt;
    }
    if (log->header.designerDigest != now) {
        *error = file + ": recorded with other designer files (digest " + Hex(log->header.designerDigest) +
                 ", the assets' is " + Hex(now) + ")";
        return std::nullopt;
    }
    // Parsed here only to see that it can be; the result is dropped and Apply parses the same text
    // again. An empty text means the run had no test set-up and passes.
    if (!log->header.options.empty() && !ParseTestSetup(log->header.options, nullptr)) {
        *error = file + ": its set-up \"" + log->header.options + "\" is not one this build takes";
        return std::nullopt;
    }
    return log;
}

// The engine is captured by reference, so it must outlive the sources. The start is copied, so the
// options need not.
engine::SystemClock::Sources ReplaySetup::ClockSources(engine::Engine& engine, const Options& options) {
    engine::SystemClock::Sources sources = engine::SystemClock::OsSources();
    if (options.clockStart) {
        // Seconds become milliseconds. With a start of 100, wallMs answers 100000 for the whole
        // run, and only monotonicMs moves: at an unscaledTime of 2.5 it answers 2500.
        const std::int64_t startMs = *options.clockStart * 1000;
        sources.wallMs = [startMs] { return startMs; };
        sources.monotonicMs = [&engine] { return static_cast<std::int64_t>(engine.time().unscaledTime * 1000); };
    }
    return sources;
}

// Expects a log that Read accepted, since a set-up that fails to parse here gives no message.
void ReplaySetup::Apply(const engine::ReplayLog& log, Options& options) {
    options.seed = log.header.seed;
    options.width = log.header.width;
    options.height = log.header.height;
    options.testSetupText = log.header.options;
    // Cleared first, so a recording without a set-up also drops one given on the command line.
    options.testSetup.reset();
    if (!log.header.options.empty()) options.testSetup = ParseTestSetup(log.header.options, nullptr);
}

// The header must be complete before the recorder is installed, because it is moved in there.
// Resetting the game state gives the recorded run the same starting point that StartReplay makes.
engine::ReplayRecorder* ReplaySetup::StartRecording(engine::Engine& engine, const Options& options,
                                                    engine::KeyValueStore& store, engine::KeyValueStore& clockStore,
                                                    std::shared_ptr<engine::Clock> clock,
                                                    const std::filesystem::path& dataDir) {
    engine::ReplayHeader h;
    h.buildVersion = engine::build::kVersion;
    h.seed = options.seed;
    h.designerDigest = DesignerDigest();
    h.options = options.testSetupText;
    // The size comes from the engine's screen and not from the options, so the screen must be set
    // before recording starts.
    h.width = engine.screen().width;
    h.height = engine.screen().height;
    h.store = game::ReplayState::Stored(store);
    game::ReplayState::Reset();
    const std::string lastSeen = clockStore.GetString(engine::SystemClock::kLastSeenKey);
    try {
        // stoll throws on text that is no number or is out of range; the header then keeps its
        // default, as it does when nothing was stored.
        if (!lastSeen.empty()) h.clockLastSeen = std::stoll(lastSeen);
    } catch (const std::exception&) {
        // A clock memory the clock itself would not take is none.
    }
    // Asked while `clock` is still held here; it is moved into the ReplayClock below.
    h.clockWentBack = clock->WentBack();
    for (const char* name : kCarried) {
        std::ifstream in(dataDir / name, std::ios::binary);
        // A file that is absent gets no entry, which the replay reproduces by deleting its own
        // copy.
        if (in) h.files.emplace_back(name, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    auto* recorder = engine::ReplayRecorder::Install(engine, std::move(h), &game::ReplayState::Current);
    engine.SetService<engine::Clock>(std::make_shared<engine::ReplayClock>(std::move(clock), recorder));
    return recorder;
}

engine::ReplayPlayer* ReplaySetup::StartReplay(engine::Engine& engine, engine::ReplayLog log,
                                               engine::KeyValueStore& store, const std::filesystem::path& dataDir) {
    game::ReplayState::Reset();
    game::ReplayState::Restore(store, log.header.store);
    // Only the names this build carries: a file from a bug report writes nowhere else.
    for (const char* name : kCarried) {
        std::error_code ec;
        // Removed even when the recording has no such file, so that one left in the folder cannot
        // change the replay. The error code keeps a file that was never there from throwing.
        std::filesystem::remove(dataDir / name, ec);
        for (const auto& [carried, bytes] : log.header.files)
            if (carried == name) std::ofstream(dataDir / name, std::ios::binary) << bytes;
    }
    // Copied out now, because the log is moved into the player on the next line.
    const bool wentBack = log.header.clockWentBack;
    auto* player = engine::ReplayPlayer::Install(engine, std::move(log), &game::ReplayState::Current);
    engine.SetService<engine::Clock>(std::make_shared<engine::ReplayClock>(player, wentBack));
    return player;
}

// Gives null when there is no advert service, or neither a recorder nor a player. If both are
// passed, the player is used. The service gets a plain pointer, and the caller owns the tap.
std::unique_ptr<engine::AdvertService::Tap> ReplaySetup::TapAdverts(engine::Engine& engine,
                                                                    engine::ReplayRecorder* recorder,
                                                                    engine::ReplayPlayer* player) {
    auto* adverts = engine.GetService<engine::AdvertService>();
    if (!adverts || (!recorder && !player)) return nullptr;
    std::unique_ptr<engine::AdvertService::Tap> tap =
        player ? std::make_unique<engine::ReplayAdverts>(player) : std::make_unique<engine::ReplayAdverts>(recorder);
    adverts->SetTap(tap.get());
    return tap;
}

// A mismatch is tested first, so a replay that failed before its last frame gives 3 and is not
// reported as merely stopped. Stopping early without a mismatch counts as success and gives 0.
int ReplaySetup::Report(const engine::ReplayPlayer& player, const std::string& file) {
    if (player.failed()) {
        std::fprintf(stderr, "orchardine: the replay %s does not match this build's play: %s\n", file.c_str(),
                     player.failure().c_str());
        return 3;
    }
    if (!player.Done()) {
        std::fprintf(stderr, "orchardine: the replay %s stopped at frame %ld of %ld, as recorded so far\n",
                     file.c_str(), player.ticksRun(), player.log().ticks);
        return 0;
    }
    std::fprintf(stderr, "orchardine: replayed %s: %ld frames, every checkpoint and the end state as recorded\n",
                 file.c_str(), player.log().ticks);
    return 0;
}

}  // namespace app
