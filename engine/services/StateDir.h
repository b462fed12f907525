#pragma once

// Where the desktop services keep what they record (analytics, attribution, notifications):
// $XDG_STATE_HOME/<folder>, else $HOME/.local/state/<folder>, with the build's data folder name. A
// relative or empty XDG_STATE_HOME is ignored, as the XDG rules say.

#include <filesystem>
#include <optional>

namespace engine {

class StateDir {
  public:
    // The folder, without touching the disk; nullopt when neither variable gives one.
    static std::optional<std::filesystem::path> Locate();
    // Locate, then create the folder with its parents; nullopt when it cannot be found or made.
    static std::optional<std::filesystem::path> Resolve();
};

}  // namespace engine
