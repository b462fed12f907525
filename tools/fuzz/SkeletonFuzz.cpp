// A skeleton file read from damaged text: it loads (with whatever it extends among the shipped
// skeletons) or a skeleton error names what is wrong, and a loaded one names no picture outside the
// assets (the copy holds a link out of it, art/system, to try).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataError.h"
#include "engine/io/AssetPaths.h"

namespace {
const std::filesystem::path& Assets() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("orchardine_fuzz_skeletons_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::filesystem::copy(
            engine::AssetPaths::Resolve("skeletons"), d / "skeletons",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::error_code ec;
        std::filesystem::create_directories(d / "art", ec);
        std::filesystem::create_directory_symlink("/etc", d / "art" / "system", ec);
        return d;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(Assets() / "skeletons" / "Fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), size);
    try {
        auto data = engine::SkeletonData::Load(Assets(), "Fuzz");
        for (const std::string& image : data->ImagePaths())
            if (!engine::AssetPaths::PathProblemUnder(Assets(), image).empty()) std::abort();
    } catch (const engine::SkeletonDataError&) {
    }
    return 0;
}
