/*
 * Converts between Unix time and calendar fields with integer arithmetic alone. FromUnixMs shifts
 * the moment by the UTC offset, splits it into days and seconds of the day, then turns the days
 * into a date. Divisions that can meet negative values round down, so moments before 1970 work
 * too.
 */
#include "engine/io/Clock.h"

namespace engine {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

// Howard Hinnant's days_from_civil: exact for every Gregorian date, with 400-year eras.
std::int64_t LocalDateTime::DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, putting the leap day last; January and February belong to the
    // year before.
    std::int64_t y = year - (month <= 2);
    std::int64_t era = FloorDiv(y, 400);
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

LocalDateTime LocalDateTime::FromUnixMs(std::int64_t unixMs, int utcOffsetMinutes) {
    LocalDateTime t{};
    t.unixSeconds = FloorDiv(unixMs, 1000);
    // Stays within 0..999 because the seconds were rounded down: -1 ms is second -1 plus 999 ms.
    t.millisecond = static_cast<int>(unixMs - t.unixSeconds * 1000);
    t.utcOffsetMinutes = utcOffsetMinutes;
    std::int64_t local = t.unixSeconds + std::int64_t{utcOffsetMinutes} * 60;
    std::int64_t days = FloorDiv(local, 86400);
    std::int64_t secs = local - days * 86400;
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);

    // civil_from_days, the inverse of DaysFromCivil.
    std::int64_t z = days + 719468;
    std::int64_t era = FloorDiv(z, 146097);
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    // Needs the year just computed; 1 January gives 1.
    t.dayOfYear = static_cast<int>(days - DaysFromCivil(t.year, 1, 1) + 1);
    return t;
}

}  // namespace engine
