// Every designer table, read from a damaged file: the first byte picks which of the game's designer
// files the rest replaces (the others stay as shipped), and the feature's loader must load it or
// name what is wrong with a data error. Anything else (a crash, another exception) is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "game/wiring/Features.h"

namespace {
struct Target {
    std::string file;
    const game::TuningLoader* loader;
};

const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("orchardine_fuzz_tables_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        for (auto& e : std::filesystem::directory_iterator(engine::AssetPaths::Resolve("data")))
            std::filesystem::copy_file(e.path(), d / e.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        return d;
    }();
    return dir;
}

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = [] {
        std::vector<Target> t;
        for (const game::Feature& f : game::Features::All())
            for (const game::TuningLoader& l : f.tuning)
                for (const std::string& file : l.files) t.push_back({file, &l});
        return t;
    }();
    return targets;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || Targets().empty()) return 0;
    const Target& target = Targets()[data[0] % Targets().size()];
    auto path = Folder() / target.file;
    std::string original;
    {
        std::ifstream in(path, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        target.loader->load(Folder());
    } catch (const engine::DataError&) {
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << original;
    return 0;
}
