/*
 * Converts a local time to UTC milliseconds with the current offset; changing the offset
 * afterwards shifts the local time Now() reports.
 */
#include "engine/io/FakeClock.h"

namespace engine {

void FakeClock::Set(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    std::int64_t localSeconds =
        LocalDateTime::DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    unixMs_ = (localSeconds - std::int64_t{offsetMinutes_} * 60) * 1000 + millisecond;
}

}  // namespace engine
