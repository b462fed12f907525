// The stored-value codecs read whatever text a damaged store holds: an int array must decode to an
// answer or a reason, and what decodes must encode back to the same elements; a time stamp must
// parse or be refused, and what parses must print back to a stamp that parses to the same time. The
// same text as the clock's remembered time must leave the clock within its range, and any moment
// the clock gives must stamp and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/MemoryStore.h"
#include "engine/io/SystemClock.h"
#include "game/core/IntArrayCodec.h"
#include "game/core/TimeStamp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    game::IntArrayCodec::Error error;
    std::vector<int> values = game::IntArrayCodec::Decode(text, error);
    if (error == game::IntArrayCodec::Error::None) {
        game::IntArrayCodec::Error again;
        if (game::IntArrayCodec::Decode(game::IntArrayCodec::Encode(values), again) != values ||
            again != game::IntArrayCodec::Error::None)
            std::abort();
    }
    if (auto millis = game::TimeStamp::ToUnixMillis(text)) {
        auto back = game::TimeStamp::ToUnixMillis(game::TimeStamp::FromUnixMillis(*millis));
        if (!back || *back != *millis) std::abort();
    }
    engine::Log::SetEcho(false);
    engine::MemoryStore store;
    store.SetString(engine::SystemClock::kLastSeenKey, text);
    std::int64_t wall = 1781524800000;
    if (size >= 8) std::memcpy(&wall, data, 8);
    engine::SystemClock clock(&store, {[wall] { return wall; }, [] { return std::int64_t{0}; }});
    std::int64_t now = clock.NowUnixMs();
    if (now < engine::kEarliestUnixMs || now > engine::kLatestUnixMs) std::abort();
    auto stamped = game::TimeStamp::ToUnixMillis(game::TimeStamp::FromUnixMillis(now));
    if (!stamped || *stamped != now) std::abort();
    return 0;
}
