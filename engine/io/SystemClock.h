#pragma once

// The desktop's local date and time, made as hard to turn back as a desktop allows:
// - within a run, time is the wall time read at start plus a monotonic clock's progress since, so
//   changing the system clock while the game runs changes nothing;
// - across runs it never goes back: the latest second it has handed out is kept in the store under
//   kLastSeenKey (a text of unix seconds), and a run whose wall clock reads earlier at start goes on
//   from that second instead. It is compared in whole seconds, and written when that second changes,
//   so ask for the time when it is needed rather than every frame. A remembered second more than
//   kMostTurnedBackMs ahead is not held to: the run goes on from the wall clock and WentBack() says so.
// Every time it gives lies within kEarliestUnixMs..kLatestUnixMs.
// Turning the clock forward before a start cannot be told from real time passing, and is not caught.
// Local time and its UTC offset come from the C library's time zone (localtime_r, tm_gmtoff).

#include <cstdint>
#include <functional>

#include "engine/io/Clock.h"
#include "engine/io/KeyValueStore.h"

namespace engine {

class SystemClock : public Clock {
  public:
    static constexpr const char* kLastSeenKey = "engine.clock.lastSeen";
    // How far back a clock may be turned between runs and still be held to the time seen before.
    static constexpr std::int64_t kMostTurnedBackMs = 7LL * 24 * 3600 * 1000;

    // Both in milliseconds; the wall clock since 1970-01-01 UTC, the monotonic one from any origin.
    struct Sources {
        std::function<std::int64_t()> wallMs;
        std::function<std::int64_t()> monotonicMs;
    };
    static Sources OsSources();

    // `store` may be null (nothing remembered across runs); it must outlive the clock.
    explicit SystemClock(KeyValueStore* store, Sources sources = OsSources());

    LocalDateTime Now() override;
    bool WentBack() const override { return wentBack_; }
    std::int64_t NowUnixMs();

  private:
    void Remember(std::int64_t unixSeconds);

    KeyValueStore* store_;
    Sources sources_;
    std::int64_t startUnixMs_ = 0;
    std::int64_t startMonotonicMs_ = 0;
    std::int64_t rememberedSeconds_ = INT64_MIN;  // nothing remembered yet
    bool wentBack_ = false;
};

}  // namespace engine
