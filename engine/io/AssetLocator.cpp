#include "engine/io/AssetLocator.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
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
    if (relative.empty()) return "";
    if (relative.front() == '/') return relative;
    // Names from data reach here (skeleton images, produce pictures): one that would read outside
    // the assets is not opened, and said once.
    static std::mutex mutex;
    static std::map<std::string, bool> checked;
    std::lock_guard lock(mutex);
    auto [it, first] = checked.try_emplace(relative, true);
    if (first) {
        std::string problem = AssetPaths::PathProblemUnder(AssetsRoot(), relative);
        if (!problem.empty()) {
            it->second = false;
            Log::Error("not opening the asset \"" + relative + "\": " + problem);
        }
    }
    return it->second ? AssetsRoot() + "/" + relative : std::string();
}

}  // namespace engine
