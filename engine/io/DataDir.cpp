/*
 * Chooses the folder for saved data and makes sure it exists. Locate only decides on a path, from
 * the flag first and then the environment; Resolve calls it and then touches the disk. Failures
 * leave as DataDirError.
 */
#include "engine/io/DataDir.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/BuildInfo.h"

namespace engine {
namespace {
constexpr const char* kAppFolder = build::kDataFolder;

// Unset, empty and relative values all give nullopt, so the caller moves on to its next choice.
std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}
}  // namespace

std::filesystem::path DataDir::Locate(const std::optional<std::filesystem::path>& flagDir) {
    // A given flag is final: a relative folder is accepted as it is, and an empty one throws
    // instead of falling back to the environment.
    if (flagDir) {
        if (flagDir->empty()) throw DataDirError("--data-dir was given an empty folder name");
        return *flagDir;
    }
    if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) return *xdg / kAppFolder;
    if (auto home = AbsoluteEnv("HOME")) return *home / ".local" / "share" / kAppFolder;
    throw DataDirError(
        "cannot find a folder for saved data: neither XDG_DATA_HOME nor HOME is set; "
        "give one with --data-dir DIR");
}

std::filesystem::path DataDir::Resolve(const std::optional<std::filesystem::path>& flagDir) {
    std::filesystem::path dir = Locate(flagDir);
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))
        throw DataDirError("the data folder " + dir.string() + " exists but is not a folder");
    // Overwrites any error left by the checks above, so only the creation is judged; an existing
    // folder is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec) throw DataDirError("cannot create the data folder " + dir.string() + ": " + ec.message());
    return dir;
}

}  // namespace engine
