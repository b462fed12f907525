#include "engine/io/AssetLocator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/BuildInfo.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"

namespace engine {
namespace fs = std::filesystem;

const std::string& AssetsRoot() {
    // The same search as every other asset lookup; a tree without any assets folder still gets a
    // path, so a missing file is reported by what tries to open it.
    static const std::string root = [] {
        try {
            return AssetPaths::Root().string();
        } catch (const DataError&) {
            return std::string(build::kSourceAssets);
        }
    }();
    return root;
}

std::string AssetPath(const std::string& relative) {
    if (!relative.empty() && relative.front() == '/') return relative;
    return AssetsRoot() + "/" + relative;
}

}  // namespace engine
