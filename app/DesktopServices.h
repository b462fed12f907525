#pragma once

// The services a desktop run of the game uses: adverts shown inside the game (keys from
// assets/settings/adverts.json), analytics written to a JSON-lines file beside the save, URLs opened
// without a shell, and the in-game rating prompt (assets/settings/rating.json). A missing or bad
// settings file turns its service off with a warning.

#include <filesystem>

namespace engine {
class Engine;
}

namespace app {

void InstallDesktopServices(engine::Engine& engine, const std::filesystem::path& dataDir);

}  // namespace app
