#pragma once

// The game's source of the current local date and time. Game code asks a Clock, never the OS, so tests
// can set the time (FakeClock) and the desktop clock can resist the player turning the system clock
// (SystemClock).

#include <cstdint>

namespace engine {

// The moments the game's dates and saved stamps hold, as unix milliseconds: from 0001-01-01 to
// 9999-12-31 UTC. A clock reads within them, so the arithmetic on its times cannot overflow.
inline constexpr std::int64_t kEarliestUnixMs = -62135596800000LL;
inline constexpr std::int64_t kLatestUnixMs = 253402300799999LL;

// `unixMs` brought into the range above.
constexpr std::int64_t ClampUnixMs(std::int64_t unixMs) {
    return unixMs < kEarliestUnixMs ? kEarliestUnixMs : unixMs > kLatestUnixMs ? kLatestUnixMs : unixMs;
}

struct LocalDateTime {
    int year, month, day;  // month 1..12, day 1..31
    int hour, minute, second, millisecond;
    int utcOffsetMinutes;  // local time minus UTC
    int dayOfYear;         // 1..366
    std::int64_t unixSeconds;

    // The local date and time `utcOffsetMinutes` ahead of UTC at the moment `unixMs` (milliseconds since
    // 1970-01-01 UTC), in the proleptic Gregorian calendar.
    static LocalDateTime FromUnixMs(std::int64_t unixMs, int utcOffsetMinutes);
    // Days since 1970-01-01 of a calendar date.
    static std::int64_t DaysFromCivil(int year, int month, int day);
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() = 0;
    // True when this run's time starts earlier than a time the clock handed out in an earlier run, so
    // whatever counts days or time passed since then must credit nothing for it.
    virtual bool WentBack() const { return false; }
};

}  // namespace engine
