/*
 * Chains FNV-1a through everything it is given: Bytes takes the digest so far and returns the next
 * one, so Folders and State start at kStart and feed in one piece after another. The order of the
 * pieces therefore counts as much as their content.
 */
#include "engine/replay/ReplayDigest.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Engine.h"

namespace engine {

std::uint64_t ReplayDigest::Bytes(std::string_view bytes, std::uint64_t digest) {
    for (unsigned char b : bytes) {
        // FNV-1a XORs before it multiplies; the other order is FNV-1, with different digests.
        digest ^= b;
        digest *= 0x100000001b3ULL;
    }
    return digest;
}

std::uint64_t ReplayDigest::Folders(const std::filesystem::path& root, const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const std::string& folder : folders) {
        std::error_code ec;
        // A missing folder sets ec, so its loop is not entered.
        for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() != ".md")
                files.push_back(fs::relative(it->path(), root, ec));
    }
    // Directory iteration has no set order, so the digest needs the sort.
    std::sort(files.begin(), files.end());
    std::uint64_t d = kStart;
    for (const fs::path& f : files) {
        std::ifstream in(root / f, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The name and the length keep "ab"+"c" apart from "a"+"bc".
        d = Bytes(f.generic_string(), d);
        d = Bytes(std::to_string(bytes.size()), d);
        d = Bytes(bytes, d);
    }
    return d;
}

std::uint64_t ReplayDigest::State(Engine& engine, const std::vector<ReplayStoreEntry>& saved) {
    std::uint64_t d = kStart;
    for (const ReplayStoreEntry& e : saved) {
        d = Bytes(e.key, d);
        std::ostringstream value;
        if (!e.value)
            value << '-';
        else if (auto* i = std::get_if<std::int32_t>(&*e.value))
            value << 'i' << *i;
        else if (auto* f = std::get_if<float>(&*e.value)) {
            // The bits, not printed digits, so that floats differing in the last place stay apart.
            std::uint32_t bits;
            std::memcpy(&bits, f, 4);
            value << 'f' << bits;
        } else
            value << 's' << std::get<std::string>(*e.value);
        d = Bytes(value.str() + '\n', d);
    }
    // A copy draws, so the run's own stream is left as it was.
    Random probe = engine.random();
    // A run that has drawn more or fewer numbers than the other usually shows up here.
    d = Bytes(std::to_string(probe.Range(0, 1 << 30)), d);
    const double time = engine.time().time;
    d = Bytes(std::string_view(reinterpret_cast<const char*>(&time), sizeof time), d);
    return d;
}

}  // namespace engine
