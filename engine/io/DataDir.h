#pragma once

// Where the game keeps its saved data: the folder given with --data-dir, else $XDG_DATA_HOME/<folder>,
// else $HOME/.local/share/<folder>, with the build's data folder name (build::kDataFolder). A
// relative or empty XDG_DATA_HOME is ignored, as the XDG rules say.

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace engine {

// The data folder cannot be found or created; what() names the folder and the reason.
class DataDirError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DataDir {
  public:
    // The folder to use, without touching the disk. Throws DataDirError when neither the flag nor
    // XDG_DATA_HOME nor HOME gives one.
    static std::filesystem::path Locate(const std::optional<std::filesystem::path>& flagDir);
    // Locate, then create the folder with its parents if missing. Throws DataDirError when it cannot.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& flagDir);
};

}  // namespace engine
