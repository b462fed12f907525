/*
 * Builds one log that holds each kind of record, encodes it and compares what Decode returns with
 * the original, stream by stream. The remaining tests feed Decode bytes it has to refuse: cut,
 * flipped and lengthened copies, another format version, text that is no replay, and oversized
 * counts under a valid checksum. They also expect a readable reason in the error string. Sample is
 * shared by the round trip and the damage tests, so a record added there is covered by both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/replay/ReplayLog.h"

namespace {
using engine::InputSystem;
using engine::LocalDateTime;
using engine::ReplayAppEvent;
using engine::ReplayLog;
using Kind = InputSystem::Event::Kind;

// Sets the fields in one call so that the table in Sample stays readable. The numbers after the
// phase are code, finger, x, y and value, and swapping two of them still compiles.
InputSystem::Event Ev(Kind kind, engine::PointerPhase phase, int code, long long finger, float x, float y, float value,
                      bool repeat = false) {
    InputSystem::Event e;
    e.kind = kind;
    e.phase = phase;
    e.code = code;
    e.finger = finger;
    e.x = x;
    e.y = y;
    e.value = value;
    e.repeat = repeat;
    return e;
}

// One of every record, with values at the edges of their encodings.
ReplayLog Sample() {
    ReplayLog log;
    auto& h = log.header;
    h.buildVersion = "1.2.3";
    h.seed = 0xfedcba9876543210ULL;
    h.designerDigest = 42;
    h.options = "coins=5,stage=2";
    h.width = 1080;
    h.height = 1920;
    // The explicit length 3 keeps the zero byte inside the string; built from the bare literal it
    // would end after "a". The last key carries an empty value and has to come back as a key all
    // the same.
    h.store = {{"totalCoin", std::int32_t{-7}}, {"volume", 0.25f}, {"skin", std::string("a\0b", 3)}, {"gone", {}}};
    h.clockLastSeen = -62135596800LL;
    h.clockWentBack = true;
    // A step length holds from its tick until the next entry. Three calls therefore leave two
    // entries, and tick 4 still reads 1/60 while tick 5 reads 0.0371.
    log.AddStep(1, 1.0f / 60);
    log.AddStep(2, 1.0f / 60);  // the same length adds nothing
    log.AddStep(5, 0.0371f);
    using P = engine::PointerPhase;
    // Several events share a tick and must keep their order. The axis values cover both kinds of
    // reading: 12345 / 32767 is a whole 16-bit step, while 0.333333 * 32767 is about 10922.3 and
    // lies between two steps, yet both must return exactly. The last event sits on the log's final
    // tick, after a long gap, with a negative finger.
    log.input = {{1, Ev(Kind::Touch, P::Down, 0, 3, 0.5f, 0.25f, 0)},
                 {1, Ev(Kind::PadAxis, P::Move, 1, 0, 0, 0, -1.0f)},
                 {1, Ev(Kind::PadAxis, P::Move, 0, 0, 0, 0, 0.333333f)},  // not a 16-bit reading
                 {1, Ev(Kind::PadAxis, P::Move, 0, 0, 0, 0, 12345 / 32767.0f)},
                 {4, Ev(Kind::KeyDown, P::Move, 41, 0, 0, 0, 0, true)},
                 {4, Ev(Kind::Mouse, P::Up, 0, 0, -3.5f, 1e30f, 0)},
                 {4, Ev(Kind::PadButtonDown, P::Move, 11, 0, 0, 0, 0)},
                 {900000, Ev(Kind::PadAdded, P::Move, 2, -9, 0, 0, 0)}};
    log.app = {{1, {ReplayAppEvent::Kind::Focus, true, 0, 0}},
               {4, {ReplayAppEvent::Kind::Screen, false, 720, 1280}},
               {4, {ReplayAppEvent::Kind::Pause, true, 0, 0}}};
    // Offsets of 840 and -720 minutes are +14 and -12 hours.
    LocalDateTime late = LocalDateTime::FromUnixMs(engine::kLatestUnixMs, 840);
    LocalDateTime early = LocalDateTime::FromUnixMs(engine::kEarliestUnixMs, -720);
    // The clock falls from its latest to its earliest moment within tick 0 and is back at the
    // latest by tick 3, so neighbouring readings differ by the whole range in both directions.
    log.clock = {{0, late}, {0, early}, {3, late}};
    engine::AdCall reward;
    reward.kind = engine::AdCall::Kind::Reward;
    reward.format = engine::AdFormat::Rewarded;
    reward.info = {"unit", "x2", "house", 0.015};
    reward.reward = {"gems", -3};
    engine::AdCall failed;
    failed.kind = engine::AdCall::Kind::LoadFailed;
    failed.format = engine::AdFormat::Banner;
    failed.info.adUnitId = "banner";
    failed.error = {-1, "no fill"};
    // The first advert call keeps its defaults, the second fills the reward with a negative
    // amount, and the third fills the error instead.
    log.adverts = {{2, {}}, {2, reward}, {7, failed}};
    log.checkpoints = {{30, 1}, {60, ~0ULL}};
    // Answers are kept as runs of equal values: these six become two false, one true, three false.
    for (bool yes : {false, false, true, false, false, false}) log.AddAnswer(yes);
    log.ticks = 900000;
    log.endStore = {{"totalCoin", std::int32_t{12}}, {"gone", {}}};
    return log;
}

template <class T>
void ExpectSameStream(const std::vector<ReplayLog::At<T>>& a, const std::vector<ReplayLog::At<T>>& b) {
    // The fatal check leaves only this helper, which is enough to keep the loop from indexing past
    // the shorter stream.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].tick, b[i].tick) << i;
        EXPECT_TRUE(a[i].what == b[i].what) << i;
    }
}

// Compares the instant and the local fields, so a time that kept its unixSeconds but lost its
// offset or calendar date counts as different.
bool SameTime(const LocalDateTime& a, const LocalDateTime& b) {
    return a.unixSeconds == b.unixSeconds && a.millisecond == b.millisecond && a.year == b.year && a.month == b.month &&
           a.day == b.day && a.hour == b.hour && a.minute == b.minute && a.second == b.second &&
           a.utcOffsetMinutes == b.utcOffsetMinutes && a.dayOfYear == b.dayOfYear;
}

}  // namespace

TEST(ReplayLog, EveryRecordComesBackAsItWasWritten) {
    const ReplayLog in = Sample();
    std::string error;
    auto out = ReplayLog::Decode(in.Encode(), &error);
    // Has to be fatal, because the lines below dereference the result. On failure it prints the
    // decoder's reason.
    ASSERT_TRUE(out) << error;
    const auto& h = out->header;
    EXPECT_EQ(h.buildVersion, "1.2.3");
    EXPECT_EQ(h.seed, in.header.seed);
    EXPECT_EQ(h.designerDigest, 42u);
    EXPECT_EQ(h.options, in.header.options);
    EXPECT_EQ(h.width, 1080);
    EXPECT_EQ(h.height, 1920);
    EXPECT_EQ(h.store, in.header.store);
    EXPECT_EQ(h.clockLastSeen, in.header.clockLastSeen);
    EXPECT_TRUE(h.clockWentBack);
    ASSERT_EQ(out->steps.size(), 2u);
    // Floats are compared exactly: a replay needs the very step lengths that were recorded, not
    // close ones.
    EXPECT_EQ(out->StepOf(4), 1.0f / 60);
    EXPECT_EQ(out->StepOf(5), 0.0371f);
    ExpectSameStream(out->input, in.input);
    ExpectSameStream(out->app, in.app);
    ExpectSameStream(out->adverts, in.adverts);
    ExpectSameStream(out->checkpoints, in.checkpoints);
    ASSERT_EQ(out->clock.size(), in.clock.size());
    for (size_t i = 0; i < in.clock.size(); ++i) {
        EXPECT_EQ(out->clock[i].tick, in.clock[i].tick);
        EXPECT_TRUE(SameTime(out->clock[i].what, in.clock[i].what)) << i;
    }
    EXPECT_EQ(out->answers, (std::vector<std::pair<bool, std::uint64_t>>{{false, 2}, {true, 1}, {false, 3}}));
    EXPECT_EQ(out->ticks, 900000);
    EXPECT_EQ(out->endStore, in.endStore);
}

TEST(ReplayLog, AnEmptyRunIsAReplayToo) {
    // Nothing is set, so this log has zero ticks and empty streams; it must decode as a valid
    // replay instead of being taken for a cut one.
    ReplayLog in;
    std::string error;
    auto out = ReplayLog::Decode(in.Encode(), &error);
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(out->ticks, 0);
    EXPECT_TRUE(out->input.empty());
}

// A checksum covers the file: every cut and every flipped bit is refused with a reason.
TEST(ReplayLog, EveryCutAndEveryFlippedBitIsRefused) {
    const std::string bytes = Sample().Encode();
    // Runs over each proper prefix, from no bytes at all to one byte short of the whole.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        EXPECT_FALSE(ReplayLog::Decode(std::string_view(bytes).substr(0, n), &error)) << "cut at " << n;
        EXPECT_FALSE(error.empty());
    }
    for (size_t i = 0; i < bytes.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = bytes;
            // The exclusive or flips exactly one bit of a fresh copy, so damages never add up or
            // cancel out.
            damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
            std::string error;
            EXPECT_FALSE(ReplayLog::Decode(damaged, &error)) << "bit " << bit << " of byte " << i;
        }
    // One byte too many is refused as well, even though everything before it is intact.
    std::string longer = bytes + '\0';
    std::string error;
    EXPECT_FALSE(ReplayLog::Decode(longer, &error));
}

TEST(ReplayLog, AnotherFormatOrNoReplayAtAllIsNamed) {
    std::string bytes = Sample().Encode();
    std::string error;
    // The byte at offset 8 holds the format version. The checksum is not renewed here, so the
    // expected message also shows that a foreign version is named as such and not reported as
    // damage.
    bytes[8] = static_cast<char>(ReplayLog::kFormatVersion + 1);
    EXPECT_FALSE(ReplayLog::Decode(bytes, &error));
    EXPECT_NE(error.find("format 2"), std::string::npos) << error;
    EXPECT_FALSE(ReplayLog::Decode("{\"not\": \"a replay\"}", &error));
    EXPECT_NE(error.find("not a replay"), std::string::npos) << error;
}

// Counts at the edge of their ranges, behind a good checksum (found by the fuzzer): refused, and
// nothing on the way overflows.
TEST(ReplayLog, HugeStepsBehindAGoodChecksumAreRefused) {
    // Appends the checksum lowest byte first, as Decode expects it: 0x11223344 would become 44 33
    // 22 11. Without a matching checksum the crafted records would be turned away before their
    // counts were looked at.
    auto sealed = [](std::string bytes) {
        const std::uint32_t crc = ReplayLog::Checksum(bytes);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(crc >> (8 * i)));
        return bytes;
    };
    // The 8 bytes cut off below are one for the tag, one for the zero ticks, two for the counts
    // and four for the checksum. A longer end record would need a larger cut.
    std::string head = ReplayLog().Encode();
    // The empty log's header, without its end record (tag, ticks, two empty counts, checksum).
    head.resize(head.size() - 8);
    const std::string huge = "\xff\xff\xff\xff\xff\xff\xff\xff\x7f";
    struct Case {
        const char* name;
        std::string records;
    };
    // Strings holding a zero byte are given their length, since a bare literal would stop at it.
    // The second case moves ahead by 2 first, so that the huge step is added to a count that is no
    // longer zero.
    const Case cases[] = {
        {"ticks ahead", std::string("\x01", 1) + huge},
        {"ticks ahead twice", std::string("\x01\x02", 2) + "\x01" + huge},
        {"clock step", std::string("\x05", 1) + huge + std::string("\x00", 1)},
        {"end past every tick", std::string("\xff", 1) + huge + std::string("\x00\x00", 2)},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReplayLog::Decode(sealed(head + c.records), &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}
