#include "game/core/TimeStamp.h"

#include <cerrno>
#include <cstdlib>

namespace game {

namespace {
constexpr std::uint64_t kLocalBit = 1ULL << 63;
constexpr std::uint64_t kTickMask = (1ULL << 62) - 1;
}  // namespace

std::string TimeStamp::FromUnixMillis(std::int64_t unixMillis) {
    // A later moment than the form holds is stamped as its last one: wrapped, it would read as a
    // time long past, and the next reading would count all the years between.
    if (unixMillis > kLatestUnixMillis) unixMillis = kLatestUnixMillis;
    // Below year 1 wraps modulo 2^62, as the stored form defines; unsigned arithmetic wraps the same
    // (2^62 divides 2^64) without overflowing.
    std::uint64_t ticks = static_cast<std::uint64_t>(kUnixEpochTicks) +
                          static_cast<std::uint64_t>(unixMillis) * static_cast<std::uint64_t>(kTicksPerSecond / 1000);
    auto bits = (ticks & kTickMask) | kLocalBit;
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<std::int64_t> TimeStamp::ToUnixMillis(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // A number out of range sets errno, a text without digits leaves end at the start, and
    // trailing characters stop it early, so "12x" is refused.
    if (errno != 0 || end == text.c_str() || *end != '\0') return std::nullopt;
    auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) & kTickMask);
    // One millisecond is 10000 ticks; the division drops any smaller remainder.
    return (ticks - kUnixEpochTicks) / (kTicksPerSecond / 1000);
}

}  // namespace game
