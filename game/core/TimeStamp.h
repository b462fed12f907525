#pragma once

// The stored form of a moment: the decimal text of a signed 64-bit number whose bit 63 marks a
// local time and whose low 62 bits count 100-ns ticks in UTC since 0001-01-01 00:00:00.

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class TimeStamp {
  public:
    // Ticks of 1970-01-01 00:00:00 UTC.
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
    static constexpr std::int64_t kTicksPerSecond = 10000000LL;

    static std::string FromUnixMillis(std::int64_t unixMillis);
    // The moment as unix milliseconds, or nothing for a text that is not such a number.
    static std::optional<std::int64_t> ToUnixMillis(const std::string& text);
};

}  // namespace game
