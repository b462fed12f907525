#include <gtest/gtest.h>

#include "game/core/IntArrayCodec.h"
#include "game/core/TimeStamp.h"

using game::IntArrayCodec;
using game::TimeStamp;

TEST(IntArrayCodec, KnownVectors) {
    // The marker byte 1, then each value in four bytes, lowest first: 0, 5 and 300 (0x12C).
    EXPECT_EQ(IntArrayCodec::Encode({0, 5, 300}), "AQAAAAAFAAAALAEAAA==");
    // An empty array still has its marker byte, which is why empty text is an error and not an
    // empty array.
    EXPECT_EQ(IntArrayCodec::Encode({}), "AQ==");
    EXPECT_EQ(IntArrayCodec::Encode({-1}), "Af////8=");
}

TEST(IntArrayCodec, RoundTripKeepsLengthAndSign) {
    IntArrayCodec::Error err;
    for (const std::vector<int>& v :
         std::vector<std::vector<int>>{{}, {7}, {0, 5, 300}, {INT32_MIN, INT32_MAX, -2, 1, 2, 3, 4, 5}}) {
        EXPECT_EQ(IntArrayCodec::Decode(IntArrayCodec::Encode(v), err), v);
        EXPECT_EQ(err, IntArrayCodec::Error::None);
    }
}

TEST(IntArrayCodec, MalformedEntries) {
    struct Case {
        std::string text;
        IntArrayCodec::Error error;
    };
    // A valid block is 1 + 4n bytes long, so 3 bytes fail on length. The next block has 5, a valid
    // length, and so gets as far as the marker check.
    std::vector<unsigned char> shortBlock{1, 0, 0};         // 1 + 2 bytes
    std::vector<unsigned char> wrongMarker{2, 1, 0, 0, 0};  // marker 2
    for (const Case& c : {Case{IntArrayCodec::Base64Encode(shortBlock), IntArrayCodec::Error::BadLength},
                          Case{"", IntArrayCodec::Error::BadLength},
                          Case{IntArrayCodec::Base64Encode(wrongMarker), IntArrayCodec::Error::BadMarker},
                          Case{"not base64!", IntArrayCodec::Error::NotBase64},
                          Case{"AQ=A", IntArrayCodec::Error::NotBase64}, Case{"AQ", IntArrayCodec::Error::NotBase64}}) {
        IntArrayCodec::Error err;
        // A failed decode returns an empty array, just as a valid empty one does; only err tells
        // them apart.
        EXPECT_TRUE(IntArrayCodec::Decode(c.text, err).empty()) << c.text;
        EXPECT_EQ(err, c.error) << c.text;
    }
}

TEST(TimeStamp, LocalFormRoundTrip) {
    // The trailing 123 would be lost if the form kept whole seconds only.
    std::int64_t millis = 1798000000123;  // 2026-12-23
    std::string text = TimeStamp::FromUnixMillis(millis);
    EXPECT_EQ(text[0], '-');  // bit 63 set
    EXPECT_EQ(TimeStamp::ToUnixMillis(text), millis);
    // The epoch itself: ticks 621355968000000000 with the local bit.
    EXPECT_EQ(TimeStamp::FromUnixMillis(0),
              std::to_string(static_cast<std::int64_t>(621355968000000000ULL | (1ULL << 63))));
    EXPECT_FALSE(TimeStamp::ToUnixMillis("").has_value());
    EXPECT_FALSE(TimeStamp::ToUnixMillis("12ab").has_value());
}

// A moment beyond the form's 62 bits of ticks is stamped as its last one, never wrapped round to a
// time long past; below year 1 wraps as the form defines. None of it overflows.
TEST(TimeStamp, ExtremeMomentsAreBoundedNotWrapped) {
    for (std::int64_t late : {TimeStamp::kLatestUnixMillis, TimeStamp::kLatestUnixMillis + 1,
                              std::int64_t{1000000000000} * 1000, INT64_MAX})
        EXPECT_EQ(TimeStamp::ToUnixMillis(TimeStamp::FromUnixMillis(late)), TimeStamp::kLatestUnixMillis) << late;
    // A moment before year 1 wraps round to the far end of the form.
    std::int64_t yearOne = -TimeStamp::kUnixEpochTicks / 10000;
    EXPECT_EQ(TimeStamp::ToUnixMillis(TimeStamp::FromUnixMillis(yearOne)), yearOne);
    EXPECT_GT(*TimeStamp::ToUnixMillis(TimeStamp::FromUnixMillis(yearOne - 1)), yearOne);
    EXPECT_TRUE(TimeStamp::ToUnixMillis(TimeStamp::FromUnixMillis(INT64_MIN)).has_value());
}
