#pragma once

// A clock for tests: it stands still until it is set or advanced, at a fixed UTC offset.

#include <cstdint>

#include "engine/io/Clock.h"

namespace engine {

class FakeClock : public Clock {
  public:
    explicit FakeClock(std::int64_t unixSeconds = 0, int utcOffsetMinutes = 0)
        : unixMs_(unixSeconds * 1000), offsetMinutes_(utcOffsetMinutes) {}

    LocalDateTime Now() override { return LocalDateTime::FromUnixMs(unixMs_, offsetMinutes_); }

    // Sets the local date and time at the clock's UTC offset.
    void Set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    void SetUnixMs(std::int64_t unixMs) { unixMs_ = unixMs; }
    void SetUtcOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }
    void AdvanceMs(std::int64_t ms) { unixMs_ += ms; }
    void Advance(double seconds) { unixMs_ += static_cast<std::int64_t>(seconds * 1000.0); }
    std::int64_t UnixMs() const { return unixMs_; }

  private:
    std::int64_t unixMs_;
    int offsetMinutes_;
};

}  // namespace engine
