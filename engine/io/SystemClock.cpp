#include "engine/io/SystemClock.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Rounds down, where plain division would round towards zero: -1500 ms gives -((1500 + 999) /
// 1000) = -2, not -1.
std::int64_t FloorSeconds(std::int64_t ms) { return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000); }
}  // namespace

SystemClock::Sources SystemClock::OsSources() {
    return {[] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                    .count();
            },
            [] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            }};
}

SystemClock::SystemClock(KeyValueStore* store, Sources sources) : store_(store), sources_(std::move(sources)) {
    startUnixMs_ = ClampUnixMs(sources_.wallMs());
    startMonotonicMs_ = sources_.monotonicMs();
    if (store_ && store_->HasKey(kLastSeenKey)) {
        std::string text = store_->GetString(kLastSeenKey);
        std::int64_t seen = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seen);
        bool readable = ec == std::errc() && end == text.data() + text.size();
        if (readable && (seen < kEarliestUnixMs / 1000 || seen > kLatestUnixMs / 1000)) {
            Log::Warning("Clock: ignoring an out-of-range " + std::string(kLastSeenKey) + " entry \"" + text + "\"");
        } else if (!readable) {
            Log::Warning("Clock: ignoring an unreadable " + std::string(kLastSeenKey) + " entry \"" + text + "\"");
        } else if (seen * 1000 - startUnixMs_ > kMostTurnedBackMs) {
            // Further ahead than anyone turns a clock back: a damaged entry or a clock that was far
            // ahead. Held to it, the game would stand still there; the system clock is taken instead
            // and the entry replaced, and the game is told that time went back.
            Log::Warning("Clock: the time already seen, " + text + " (unix seconds), is " +
                         std::to_string((seen * 1000 - startUnixMs_) / 86400000) +
                         " days ahead of the system clock; going on from the system clock");
            wentBack_ = true;
        } else {
            rememberedSeconds_ = seen;
            if (seen * 1000 > startUnixMs_) {
                Log::Warning("Clock: the system clock reads earlier than a time already seen; going on from " + text +
                             " (unix seconds)");
                startUnixMs_ = seen * 1000;
            }
        }
    }
    NowUnixMs();
}

std::int64_t SystemClock::NowUnixMs() {
    std::int64_t elapsed = 0;
    // A monotonic clock that stood still or went back adds nothing; none runs past the latest moment.
    if (__builtin_sub_overflow(sources_.monotonicMs(), startMonotonicMs_, &elapsed) || elapsed < 0) elapsed = 0;
    std::int64_t now = elapsed > kLatestUnixMs - startUnixMs_ ? kLatestUnixMs : startUnixMs_ + elapsed;
    if (FloorSeconds(now) > rememberedSeconds_) Remember(FloorSeconds(now));
    return now;
}

void SystemClock::Remember(std::int64_t unixSeconds) {
    rememberedSeconds_ = unixSeconds;
    if (store_) store_->SetString(kLastSeenKey, std::to_string(unixSeconds));
}

LocalDateTime SystemClock::Now() {
    std::int64_t ms = NowUnixMs();
    LocalDateTime t = LocalDateTime::FromUnixMs(ms, 0);
    std::time_t seconds = static_cast<std::time_t>(t.unixSeconds);
    std::tm tm{};
    // On failure the fields stay as computed for offset 0.
    if (!localtime_r(&seconds, &tm)) return t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    // A leap second shows as :60 in some zones; the game's arithmetic wants 0..59.
    t.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;
    // tm_gmtoff is in seconds east of UTC: 19800 becomes 330 minutes.
    t.utcOffsetMinutes = static_cast<int>(tm.tm_gmtoff / 60);
    t.dayOfYear = tm.tm_yday + 1;
    return t;
}

}  // namespace engine
