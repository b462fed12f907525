#pragma once

// The services a desktop run of the game uses: adverts shown inside the game as house cards (keys
// from assets/settings/adverts.json, cards from assets/settings/house_adverts.json), analytics,
// attribution (key from assets/settings/attribution.json) and the social SDK's activations written
// as JSON lines, local notifications recorded in a JSON file and shown through the desktop's
// notification service, URLs opened without a shell, and the in-game rating prompt
// (assets/settings/rating.json: the store's app id, the feedback address and the game's page), drawn
// as the game's rating panel and rate-limited through its record rating.json beside the save. A
// missing or bad settings file turns its service off with a warning that names the file and field,
// never a key.
//
// The recorded files go to the state folder ($XDG_STATE_HOME/orchardine/, by default
// ~/.local/state/orchardine/), or beside the save when the run keeps everything in its data folder
// (--data-dir, the benchmarks).

#include <filesystem>

namespace engine {
class Engine;
}

namespace app {

// The rating prompt's record beside the save.
inline constexpr const char* kRatingRecord = "rating.json";

void InstallDesktopServices(engine::Engine& engine, const std::filesystem::path& dataDir,
                            bool keepStateInDataDir = true);

}  // namespace app
