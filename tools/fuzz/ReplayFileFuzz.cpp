// A replay file comes from anywhere (a bug report, a disk that lost its tail): the reader must give
// a log or a reason for any bytes. The checksum turns away nearly every damaged input, so each input
// is also read with its last four bytes made the checksum of the rest, which takes the fuzzer past
// it into the records. What reads must write back to bytes that read to the same log.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/replay/ReplayLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    (void)engine::ReplayLog::Decode(bytes, &error);
    if (bytes.size() >= 4) {
        const std::uint32_t crc = engine::ReplayLog::Checksum(std::string_view(bytes).substr(0, bytes.size() - 4));
        for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
    }
    auto log = engine::ReplayLog::Decode(bytes, &error);
    if (!log) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string again = log->Encode();
    auto back = engine::ReplayLog::Decode(again, &error);
    if (!back || back->Encode() != again) std::abort();
    return 0;
}
