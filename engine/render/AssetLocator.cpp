/*
 * Finds the asset folder on the first call and keeps it for the life of the process, so later
 * changes to the environment variable have no effect.
 */
#include "engine/render/AssetLocator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/BuildInfo.h"

namespace engine {
namespace fs = std::filesystem;

const std::string& AssetsRoot() {
    static const std::string root = [] {
        if (const char* env = std::getenv("ORCHARDINE_ASSETS"); env && *env) return std::string(env);
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (!ec) {
            fs::path next = exe.parent_path() / "assets";
            // With ec passed in, a missing folder gives false instead of throwing, and the source
            // folder is used.
            if (fs::is_directory(next, ec)) return next.string();
        }
        return std::string(build::kSourceAssets);
    }();
    return root;
}

std::string AssetPath(const std::string& relative) {
    if (!relative.empty() && relative.front() == '/') return relative;
    return AssetsRoot() + "/" + relative;
}

}  // namespace engine
