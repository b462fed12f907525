// The stored-value codecs read whatever text a damaged store holds: an int array must decode to an
// answer or a reason, and what decodes must encode back to the same elements; a time stamp must
// parse or be refused, and what parses must print back to a stamp that parses to the same time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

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
    return 0;
}
