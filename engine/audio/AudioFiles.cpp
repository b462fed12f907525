#include "engine/audio/AudioFiles.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/io/AssetLocator.h"
#include "engine/io/AssetPaths.h"

namespace engine::audio_files {
namespace {

std::filesystem::path AssetsRoot() { return std::filesystem::path(engine::AssetsRoot()); }

// Builds the number from the highest byte down, so the first byte in memory ends up lowest: 44 AC
// 00 00 (hex) gives 0xAC44, which is 44100.
uint64_t ReadLe(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The caller has checked that data starts with an Ogg page, so it holds at least 27 bytes.
std::optional<double> OggVorbisLength(const std::vector<unsigned char>& data) {
    static const unsigned char kIdHeader[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto id = std::search(data.begin(), data.end(), std::begin(kIdHeader), std::end(kIdHeader));
    // Identification header: 7 bytes tag, 4 version, 1 channels, 4 sample rate.
    if (id == data.end() || data.end() - id < 16) return std::nullopt;
    uint64_t rate = ReadLe(&*id + 12, 4);
    if (rate == 0) return std::nullopt;
    // The last page (version 0, end-of-stream flag) holds in its granule position the total number
    // of samples per channel.
    for (size_t i = data.size() - 27 + 1; i-- > 0;) {
        // The search runs backwards to meet the final page first. It begins where a whole 27-byte
        // page header still fits, which keeps the reads up to byte 13 inside the data, and it
        // still tries index 0. A granule position of 66150 at 44100 Hz gives 1.5 seconds.
        if (std::memcmp(&data[i], "OggS", 4) == 0 && data[i + 4] == 0 && (data[i + 5] & 0x04)) {
            uint64_t granule = ReadLe(&data[i + 6], 8);
            return static_cast<double>(granule) / static_cast<double>(rate);
        }
    }
    return std::nullopt;
}

std::optional<double> WavLength(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) return std::nullopt;
    SDL_FreeWAV(buffer);
    double frame = spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8.0);
    return frame > 0 ? std::optional(length / frame) : std::nullopt;
}

}  // namespace

std::filesystem::path Folder() { return AssetsRoot() / "audio"; }

std::filesystem::path Resolve(const std::string& name) {
    if (name.empty()) return {};
    // A name is a file in the sounds folder, never a path that reads elsewhere.
    if (!AssetPaths::PathProblemUnder(Folder(), name + ".ogg").empty()) return {};
    std::error_code ec;
    auto base = Folder() / name;
    if (base.has_extension()) return std::filesystem::is_regular_file(base, ec) ? base : std::filesystem::path{};
    for (const char* ext : {".ogg", ".wav"}) {
        auto candidate = base;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::optional<double> ProbeLength(const std::filesystem::path& file) {
    if (file.extension() == ".wav") return WavLength(file);
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (data.size() < 27 || std::memcmp(data.data(), "OggS", 4) != 0) return std::nullopt;
    return OggVorbisLength(data);
}

}  // namespace engine::audio_files
