/*
 * Finds the assets folder and turns relative asset names into paths below it. Root takes the first
 * existing folder from the ordered list Places builds, and Resolve searches again on each call
 * before passing the name to ResolveUnder. Names are checked first by their text alone and then
 * with links followed. The PathProblem methods report trouble as a string, empty when there is
 * none, while the resolving ones throw DataError.
 */
#include "engine/io/AssetPaths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/BuildInfo.h"
#include "engine/io/DataError.h"

namespace engine {
namespace {
constexpr const char* kEnvVar = build::kAssetsVariable;
}

// The order is the priority. An empty variable counts as unset.
std::vector<AssetPaths::Place> AssetPaths::Places() {
    std::vector<Place> places;
    if (const char* env = std::getenv(kEnvVar); env && *env) places.push_back({kEnvVar, env});
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // For /opt/game/bin/app this adds /opt/game/bin/assets, then a folder under /opt/game. If the
    // link cannot be read, both are left out.
    if (!ec) {
        places.push_back({"next to the executable", exe.parent_path() / "assets"});
        // An installed copy moved to another prefix still finds its own assets.
        places.push_back(
            {"under the executable's prefix", exe.parent_path().parent_path() / build::kAssetsUnderPrefix});
    }
    places.push_back({"installed", build::kInstalledAssets});
    places.push_back({"source tree", build::kSourceAssets});
    return places;
}

std::filesystem::path AssetPaths::FirstExisting(const std::vector<Place>& places) {
    std::string tried;
    for (const auto& place : places) {
        std::error_code ec;
        // With the error code, a place that cannot be examined counts as not a folder instead of
        // throwing.
        bool isDir = std::filesystem::is_directory(place.path, ec);
        // A folder named on purpose must be right; going on to another would load other assets silently.
        if (place.origin == kEnvVar && !isDir)
            throw DataError(place.path.string(), std::string("named by ") + kEnvVar + ", is not a folder");
        if (isDir) return place.path;
        tried += "\n  " + place.path.string() + " (" + place.origin + ")";
    }
    throw DataError("cannot find the assets folder; tried:" + tried);
}

std::filesystem::path AssetPaths::Root() { return FirstExisting(Places()); }

// The path returned is root and name joined, with links left in place.
std::filesystem::path AssetPaths::ResolveUnder(const std::filesystem::path& root, std::string_view relative) {
    const std::string name(relative);
    if (std::string problem = PathProblemUnder(root, relative); !problem.empty())
        throw DataError(name.empty() ? "\"\"" : name, problem);
    auto full = root / std::filesystem::path(name);
    std::error_code ec;
    if (!std::filesystem::exists(full, ec)) throw DataError(name, "no such asset in " + root.string());
    return full;
}

// Looks only at the text, never the disk. Whole parts are compared, so "a..b" passes, while
// "a/../b" is refused although it would stay inside.
std::string AssetPaths::PathProblem(std::string_view relative) {
    std::filesystem::path p{std::string(relative)};
    if (relative.empty()) return "an asset path cannot be empty";
    if (p.has_root_path() || p.has_root_name())
        return "an asset path must be relative to the assets folder, not absolute";
    for (const auto& part : p)
        if (part == "..") return "an asset path must not leave the assets folder (\"..\")";
    return "";
}

std::string AssetPaths::PathProblemUnder(const std::filesystem::path& folder, std::string_view relative) {
    if (std::string problem = PathProblem(relative); !problem.empty()) return problem;
    std::error_code ec;
    std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return "cannot resolve the folder " + folder.string() + ": " + ec.message();
    // Follows links in the part that exists and keeps the rest as written, so a missing file is no
    // problem here; ResolveUnder reports it.
    std::filesystem::path full = std::filesystem::weakly_canonical(folder / std::string(relative), ec);
    if (ec) return "cannot resolve it in " + folder.string() + ": " + ec.message();
    // Both are absolute and free of "." and "..": inside means base is a leading run of full's parts.
    auto b = base.begin(), f = full.begin();
    // Comparing part by part tells /srv/assets2 from /srv/assets, which a plain string prefix
    // would not. An empty last part, left by a trailing slash on the folder, ends the comparison.
    for (; b != base.end() && !b->empty(); ++b, ++f)
        if (f == full.end() || *b != *f) return "it leads out of " + folder.string() + " through a link";
    return "";
}

std::filesystem::path AssetPaths::Resolve(std::string_view relative) { return ResolveUnder(Root(), relative); }

}  // namespace engine
