// A skeleton file read from damaged text: it loads (with whatever it extends among the shipped
// skeletons) or a skeleton error names what is wrong.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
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
        return d;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(Assets() / "skeletons" / "Fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), size);
    try {
        engine::SkeletonData::Load(Assets(), "Fuzz");
    } catch (const engine::SkeletonDataError&) {
    }
    return 0;
}
