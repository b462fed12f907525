#pragma once

// Everything a run read from outside, so it can be run again: where it started (build, seed, the
// designer files' digest, the saved store, the screen) and, tick by tick, what the input step handed
// on, the app events sent between ticks, the clock's readings, the advert service's answers, and
// every so often a digest of the state to tell where a replay first went its own way.
// Encode and Decode give the file form described in engine/replay/README.md; Decode refuses a
// damaged file with a message and never reads past what it was given.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "engine/services/AdvertService.h"
#include "engine/ui/InputSystem.h"

namespace engine {

struct ReplayStoreEntry {
    std::string key;
    // nullopt: the store had no such entry.
    std::optional<KeyValueStore::Value> value;
    bool operator==(const ReplayStoreEntry&) const = default;
};

struct ReplayHeader {
    std::string buildVersion;
    std::uint64_t seed = 1;
    std::uint64_t designerDigest = 0;
    // Whatever start-up options change play (the designers' set-up), as the app spells them.
    std::string options;
    int width = 540;
    int height = 960;
    std::vector<ReplayStoreEntry> store;
    // The clock's remembered second from earlier runs, nullopt for none.
    std::optional<std::int64_t> clockLastSeen;
    bool clockWentBack = false;
    // Small files beside the save that play reads (the rating prompt's record), by name.
    std::vector<std::pair<std::string, std::string>> files;
};

// Sent between ticks: the window's focus, going to the background, a new screen size.
struct ReplayAppEvent {
    enum class Kind : unsigned char { Focus, Pause, Screen };
    Kind kind = Kind::Focus;
    bool on = false;
    int width = 0, height = 0;
    bool operator==(const ReplayAppEvent&) const = default;
};

class ReplayLog {
  public:
    static constexpr std::uint32_t kFormatVersion = 1;
    // A digest of the state every this many ticks.
    static constexpr long kCheckpointTicks = 30;

    template <class T>
    struct At {
        // Input, checkpoints: the tick it belongs to (1 is the first). App events: the tick they came
        // before. Clock readings and advert answers: the ticks started when they were asked (0
        // before the first).
        long tick = 0;
        T what;
    };

    ReplayHeader header;
    // The tick length of every tick, kept as changes: from `tick` on, ticks are `what` long.
    std::vector<At<float>> steps;
    std::vector<At<InputSystem::Event>> input;
    std::vector<At<ReplayAppEvent>> app;
    std::vector<At<LocalDateTime>> clock;
    // The advert service's calls to its listeners.
    std::vector<At<AdCall>> adverts;
    std::vector<At<std::uint64_t>> checkpoints;
    // The advert service's yes/no answers (initialised, ready) in the order they were asked, as runs
    // of one answer: the game asks every frame, and the answer seldom changes.
    std::vector<std::pair<bool, std::uint64_t>> answers;
    long ticks = 0;
    // The game's saved values once the last tick had run.
    std::vector<ReplayStoreEntry> endStore;

    // The length of tick `tick` (from 1).
    float StepOf(long tick) const;
    // Notes tick `tick`'s length, adding a change only where it differs.
    void AddStep(long tick, float dt);
    void AddAnswer(bool yes);

    std::string Encode() const;
    // nullopt with *error set for anything that is not a whole, undamaged replay of this format.
    static std::optional<ReplayLog> Decode(std::string_view bytes, std::string* error);
    // The CRC-32 a file ends with, of everything before it.
    static std::uint32_t Checksum(std::string_view bytes);
};

}  // namespace engine
