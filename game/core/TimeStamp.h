#pragma once

// Converts between Unix milliseconds and the saved time-stamp text: a decimal 64-bit value of
// 100-ns ticks from the year 1 in UTC, with the top bit flagging a local-time stamp.

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class TimeStamp {
  public:
    // Ticks of 1970-01-01 00:00:00 UTC.
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
    static constexpr std::int64_t kTicksPerSecond = 10000000LL;
    // The last moment the stamp's 62 bits of ticks hold (in the year 14614).
    static constexpr std::int64_t kLatestUnixMillis = ((1LL << 62) - 1 - kUnixEpochTicks) / (kTicksPerSecond / 1000);

    // A moment after kLatestUnixMillis is stamped as that one.
    static std::string FromUnixMillis(std::int64_t unixMillis);
    // The moment as unix milliseconds, or nothing for a text that is not such a number.
    static std::optional<std::int64_t> ToUnixMillis(const std::string& text);
};

}  // namespace game
