/*
 * The path comes from the environment alone, and Resolve then creates it on disk. Filesystem
 * errors arrive as error codes and end as nullopt.
 */
#include "engine/services/StateDir.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/BuildInfo.h"

namespace engine {

namespace {
std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path p(value);
    // A relative HOME counts as unset too, so the result never depends on the working directory.
    if (!p.is_absolute()) return std::nullopt;
    return p;
}
}  // namespace

std::optional<std::filesystem::path> StateDir::Locate() {
    if (auto xdg = AbsoluteEnv("XDG_STATE_HOME")) return *xdg / build::kDataFolder;
    if (auto home = AbsoluteEnv("HOME")) return *home / ".local" / "state" / build::kDataFolder;
    return std::nullopt;
}

std::optional<std::filesystem::path> StateDir::Resolve() {
    auto dir = Locate();
    if (!dir) return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(*dir, ec);
    // create_directories also returns false when the folder already exists, so success is judged
    // by the error code and the check here.
    if (ec || !std::filesystem::is_directory(*dir, ec)) return std::nullopt;
    return dir;
}

}  // namespace engine
