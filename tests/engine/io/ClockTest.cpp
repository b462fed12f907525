/*
 * Checks the calendar arithmetic of the fake clock and the rules by which the system clock resists
 * changes to the wall time. SystemClock is driven by two hand-set sources: it starts from the wall
 * reading and then advances by the monotonic one. The latest time seen goes into a store under
 * kLastSeenKey, and a later clock made on the same store compares it with its own wall reading.
 * Tests that read local fields also depend on TZ, which belongs to the whole process, so the
 * fixture saves and restores it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/FakeClock.h"
#include "engine/io/MemoryStore.h"
#include "engine/io/SystemClock.h"

namespace engine {
namespace {

// A local date and time with the day of the year expected for it, counted from 1.
struct DateCase {
    int year, month, day, hour, minute, second;
    int dayOfYear;
};

TEST(FakeClock, CalendarFieldsAndDayOfYearAcrossYearsAndLeapYears) {
    // 2000 is a leap year and 2100 is not, by the 400 and 100 year rules. 1969 gives times before
    // the epoch, and the 2038 entry at offset 0 is 2^31 seconds, one past a signed 32-bit count.
    const DateCase cases[] = {
        {1970, 1, 1, 0, 0, 0, 1},     {2023, 12, 31, 23, 59, 59, 365}, {2024, 1, 1, 0, 0, 0, 1},
        {2024, 2, 29, 12, 0, 0, 60},  {2024, 3, 1, 0, 0, 0, 61},       {2024, 12, 31, 23, 59, 59, 366},
        {2000, 12, 31, 8, 0, 0, 366}, {2100, 12, 31, 8, 0, 0, 365},    {1969, 12, 31, 23, 59, 59, 365},
        {2038, 1, 19, 3, 14, 8, 19},
    };
    // Minutes from UTC: none, seven hours ahead and five hours behind.
    for (int offset : {0, 420, -300}) {
        FakeClock clock(0, offset);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) +
                         " offset " + std::to_string(offset));
            // The fields are local time. At offset 420, midnight on 1970-01-01 comes 420 * 60 =
            // 25200 seconds before the epoch, so unixSeconds is -25200.
            clock.Set(c.year, c.month, c.day, c.hour, c.minute, c.second, 250);
            LocalDateTime t = clock.Now();
            EXPECT_EQ(t.year, c.year);
            EXPECT_EQ(t.month, c.month);
            EXPECT_EQ(t.day, c.day);
            EXPECT_EQ(t.hour, c.hour);
            EXPECT_EQ(t.minute, c.minute);
            EXPECT_EQ(t.second, c.second);
            EXPECT_EQ(t.millisecond, 250);
            EXPECT_EQ(t.dayOfYear, c.dayOfYear);
            EXPECT_EQ(t.utcOffsetMinutes, offset);
            // The local fields are ahead of UTC by the offset.
            EXPECT_EQ(t.unixSeconds, LocalDateTime::DaysFromCivil(c.year, c.month, c.day) * 86400 + c.hour * 3600 +
                                         c.minute * 60 + c.second - offset * 60);
        }
    }
}

TEST(FakeClock, AdvancingIntoTheNewYear) {
    FakeClock clock(0, 60);
    clock.Set(2024, 12, 31, 23, 59, 59, 500);
    // Half a second after 23:59:59.500 is exactly midnight, so every field from the year to the
    // millisecond has to roll over.
    clock.Advance(0.5);
    LocalDateTime t = clock.Now();
    EXPECT_EQ(t.year, 2025);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.dayOfYear, 1);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.millisecond, 0);
}

// Hand-driven wall and monotonic clocks for SystemClock.
struct FakeSources {
    std::int64_t wallMs = 1700000000000;  // 2023-11-14 22:13:20 UTC
    std::int64_t monotonicMs = 5000;
    SystemClock::Sources Get() {
        // The lambdas hold this, so a clock sees later changes to the fields, and this object must
        // outlive the clock.
        return {[this] { return wallMs; }, [this] { return monotonicMs; }};
    }
};

class SystemClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
    }
    void TearDown() override {
        if (oldTz_)
            setenv("TZ", oldTz_->c_str(), 1);
        else
            unsetenv("TZ");
        // The C library keeps its own copy of the zone, so changing TZ needs a tzset to take
        // effect.
        tzset();
        Log::SetEcho(true);
    }
    static void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    std::optional<std::string> oldTz_;
    MemoryStore store_;
    FakeSources sources_;
};

TEST_F(SystemClockTest, ChangingTheWallClockDuringARunChangesNothing) {
    UseZone("UTC0");
    SystemClock clock(&store_, sources_.Get());
    sources_.wallMs -= 86400000LL * 3;  // the player turns the clock back three days
    sources_.monotonicMs += 1500;
    // 1700000000000 + 1500: only the monotonic step counts, and the three days back are ignored.
    EXPECT_EQ(clock.NowUnixMs(), 1700000001500);
    sources_.wallMs += 86400000LL * 30;  // and forward a month
    sources_.monotonicMs += 500;
    EXPECT_EQ(clock.Now().unixSeconds, 1700000002);
    // The entry is whole seconds written as text, here after 1500 + 500 ms of running.
    EXPECT_EQ(store_.GetString(SystemClock::kLastSeenKey), "1700000002");
}

TEST_F(SystemClockTest, ANewRunWithAnEarlierWallClockGoesOnFromTheLatestTimeSeen) {
    UseZone("UTC0");
    {
        // The inner scopes end one run before the next begins; only the store carries over.
        SystemClock first(&store_, sources_.Get());
        sources_.monotonicMs += 10000;
        EXPECT_EQ(first.Now().unixSeconds, 1700000010);
    }
    sources_.wallMs -= 86400000LL;  // a day back before the next start
    {
        SystemClock second(&store_, sources_.Get());
        EXPECT_TRUE(Log::Contains("going on from 1700000010"));
        // The wall now reads 1699913600, a day behind the remembered 1700000010, so the run starts
        // from the remembered time and adds monotonic time to that.
        EXPECT_EQ(second.Now().unixSeconds, 1700000010);
        sources_.monotonicMs += 2000;
        EXPECT_EQ(second.Now().unixSeconds, 1700000012);
    }
    sources_.wallMs += 86400000LL * 2;  // a later wall clock is believed
    SystemClock third(&store_, sources_.Get());
    // One day back and two forward leave the wall a day past its start, later than the remembered
    // 1700000012, so the wall reading is used.
    EXPECT_EQ(third.Now().unixSeconds, 1700000000 + 86400);
}

TEST_F(SystemClockTest, AnUnreadableRememberedTimeIsReplaced) {
    UseZone("UTC0");
    store_.SetString(SystemClock::kLastSeenKey, "soon");
    SystemClock clock(&store_, sources_.Get());
    EXPECT_TRUE(Log::Contains("ignoring an unreadable engine.clock.lastSeen entry \"soon\""));
    EXPECT_EQ(clock.Now().unixSeconds, 1700000000);
    EXPECT_EQ(store_.GetString(SystemClock::kLastSeenKey), "1700000000");
}

// Entries no run of the game could have written, and one far ahead of any clock turned back: the
// run goes on from the wall clock, replaces the entry and, for the one far ahead, says time went back.
TEST_F(SystemClockTest, ARememberedTimeOutOfRangeOrFarAheadIsNotHeldTo) {
    UseZone("UTC0");
    struct Case {
        std::string entry;
        const char* warning;
        bool wentBack;
    } cases[] = {
        {"1000000000000", "ignoring an out-of-range engine.clock.lastSeen entry", false},
        {"9223372036854775807", "ignoring an out-of-range engine.clock.lastSeen entry", false},
        {"-9223372036854775808", "ignoring an out-of-range engine.clock.lastSeen entry", false},
        {"99999999999999999999", "ignoring an unreadable engine.clock.lastSeen entry", false},
        {std::to_string(1700000000 + 10LL * 365 * 86400), "3650 days ahead of the system clock", true},
        {std::to_string(1700000000 + 8LL * 86400), "8 days ahead of the system clock", true},
    };
    for (const Case& c : cases) {
        Log::Clear();
        // Written anew for each case, because the clock of the previous case has replaced the
        // entry.
        store_.SetString(SystemClock::kLastSeenKey, c.entry);
        SystemClock clock(&store_, sources_.Get());
        EXPECT_TRUE(Log::Contains(c.warning)) << c.entry;
        // Only an entry that is a plausible time but too far ahead sets the flag; one that is
        // unreadable or out of range is merely ignored. The twenty-digit entry does not fit 64
        // bits and so counts as unreadable.
        EXPECT_EQ(clock.WentBack(), c.wentBack) << c.entry;
        EXPECT_EQ(clock.Now().unixSeconds, 1700000000) << c.entry;
        EXPECT_EQ(store_.GetString(SystemClock::kLastSeenKey), "1700000000") << c.entry;
    }
    // A week back is still a clock turned back, and held to.
    store_.SetString(SystemClock::kLastSeenKey, std::to_string(1700000000 + 7LL * 86400));
    // Exactly seven days ahead is still held to, while eight days above was not. WentBack stays
    // false because the clock never goes below the remembered time.
    SystemClock week(&store_, sources_.Get());
    EXPECT_FALSE(week.WentBack());
    EXPECT_EQ(week.Now().unixSeconds, 1700000000 + 7LL * 86400);
}

// Whatever the system's clocks read, the times handed out stay within the range the game's
// arithmetic holds.
TEST_F(SystemClockTest, WallAndMonotonicExtremesStayInRange) {
    UseZone("UTC0");
    sources_.wallMs = INT64_MAX;
    // Without a store there is no remembered time, so the limits alone decide the result.
    SystemClock late(nullptr, sources_.Get());
    EXPECT_EQ(late.NowUnixMs(), kLatestUnixMs);
    // The clock is already at its upper limit; adding almost the whole int64 range must neither
    // overflow nor move it.
    sources_.monotonicMs = INT64_MAX;
    EXPECT_EQ(late.NowUnixMs(), kLatestUnixMs);
    EXPECT_EQ(late.Now().year, 9999);

    sources_.wallMs = INT64_MIN;
    // Set before the clock is made, because elapsed time is measured from the monotonic reading at
    // that moment.
    sources_.monotonicMs = INT64_MIN;
    SystemClock early(nullptr, sources_.Get());
    EXPECT_EQ(early.NowUnixMs(), kEarliestUnixMs);
    sources_.monotonicMs = INT64_MAX;  // a difference past the int64 range adds nothing
    EXPECT_EQ(early.NowUnixMs(), kEarliestUnixMs);
}

TEST_F(SystemClockTest, LocalFieldsAndOffsetComeFromTheTimeZone) {
    // In a POSIX TZ string the sign is reversed: "-7" means local time is ahead of UTC, giving
    // +420 minutes.
    UseZone("XYZ-7");  // seven hours ahead of UTC, no daylight saving
    SystemClock clock(nullptr, sources_.Get());
    sources_.monotonicMs += 250;
    LocalDateTime t = clock.Now();
    EXPECT_EQ(t.utcOffsetMinutes, 420);
    // 2023-11-14 22:13:20.250 UTC is 2023-11-15 05:13:20.250 seven hours ahead.
    EXPECT_EQ(t.year, 2023);
    EXPECT_EQ(t.month, 11);
    EXPECT_EQ(t.day, 15);
    EXPECT_EQ(t.hour, 5);
    EXPECT_EQ(t.minute, 13);
    EXPECT_EQ(t.second, 20);
    EXPECT_EQ(t.millisecond, 250);
    // January to October of 2023 have 304 days, and 304 + 15 = 319.
    EXPECT_EQ(t.dayOfYear, 319);

    UseZone("ABC5");  // five hours behind
    // The same clock object follows the change of zone, so the zone is not fixed when the clock is
    // made. 22:13 UTC less five hours is 17:13.
    EXPECT_EQ(clock.Now().utcOffsetMinutes, -300);
    EXPECT_EQ(clock.Now().hour, 17);
}

TEST_F(SystemClockTest, RealSourcesFollowTheSystemTime) {
    SystemClock clock(&store_);
    std::int64_t before = std::time(nullptr);
    std::int64_t now = clock.Now().unixSeconds;
    // The margins allow for whole-second rounding and for time passing between the two readings.
    EXPECT_GE(now, before - 1);
    EXPECT_LE(now, before + 2);
}

}  // namespace
}  // namespace engine
