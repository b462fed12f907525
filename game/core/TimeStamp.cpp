/*
 * Packs a Unix time, counted in ticks, into the low 62 bits of a 64-bit number, sets the top bit
 * and prints the result in decimal; reading undoes this.
 */
#include "game/core/TimeStamp.h"

#include <cerrno>
#include <cstdlib>

namespace game {

namespace {
constexpr std::uint64_t kLocalBit = 1ULL << 63;
constexpr std::uint64_t kTickMask = (1ULL << 62) - 1;
}  // namespace

std::string TimeStamp::FromUnixMillis(std::int64_t unixMillis) {
    std::int64_t ticks = kUnixEpochTicks + unixMillis * (kTicksPerSecond / 1000);
    // Below year 1 wraps modulo 2^62, as the stored form defines.
    auto bits = (static_cast<std::uint64_t>(ticks) & kTickMask) | kLocalBit;
    // With the top bit set the signed value is negative, so the text starts with a minus sign.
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
